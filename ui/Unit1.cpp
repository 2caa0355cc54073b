#include "ui/Unit1.h"

#include "ui/Unit1_layout.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : TForm(ui::Unit1::Form)
    , Edit1(Find<TEdit>(ui::Unit1::Edit1))
    , Edit2(Find<TEdit>(ui::Unit1::Edit2))
    , Edit3(Find<TEdit>(ui::Unit1::Edit3))
    , Button2(Find<TButton>(ui::Unit1::Button2))
    , Button3(Find<TButton>(ui::Unit1::Button3))
    , Button4(Find<TButton>(ui::Unit1::Button4))
    , Label1(Find<TLabel>(ui::Unit1::Label1))
    , Label2(Find<TLabel>(ui::Unit1::Label2))
    , Label3(Find<TLabel>(ui::Unit1::Label3))
    , Button1(Find<TButton>(ui::Unit1::Button1))
{
    Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
    Button2->OnClick = [this](TObject* Sender) { Button2Click(Sender); };
    Button3->OnClick = [this](TObject* Sender) { Button3Click(Sender); };
    Button4->OnClick = [this](TObject* Sender) { Button4Click(Sender); };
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
    Edit3->SetText(calc::calculate(operation, Edit1->Text(), Edit2->Text()));
    // The answer is written where the focus is not, so a screen reader is told of it; also when
    // it is the same as before, since the click still answered. A failure has thrown before this,
    // and only its error box speaks.
    Edit3->Announce();
}
