#include "ui/Unit1.h"

#include "ui_Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent)
    : TForm(parent)
{
    Ui::TForm1 layout;
    layout.setupUi(this);
    Edit1 = layout.Edit1;
    Edit2 = layout.Edit2;
    Edit3 = layout.Edit3;
    Button2 = layout.Button2;
    Button3 = layout.Button3;
    Button4 = layout.Button4;
    Label1 = layout.Label1;
    Label2 = layout.Label2;
    Label3 = layout.Label3;
    Button1 = layout.Button1;

    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
    Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };
    Button4->OnClick = [this](TObject* sender) { Button4Click(sender); };
}

void TForm1::Button1Click(TObject*)
{
    showAnswer(calc::Operation::Add);
}

void TForm1::Button2Click(TObject*)
{
    showAnswer(calc::Operation::Subtract);
}

void TForm1::Button3Click(TObject*)
{
    showAnswer(calc::Operation::Multiply);
}

void TForm1::Button4Click(TObject*)
{
    showAnswer(calc::Operation::Divide);
}

void TForm1::showAnswer(calc::Operation operation)
{
    const std::string answer
        = calc::calculate(operation, Edit1->text().toStdString(), Edit2->text().toStdString());
    Edit3->setText(QString::fromStdString(answer));
}
