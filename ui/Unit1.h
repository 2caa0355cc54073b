#pragma once

#include "calc/operations.h"
#include "ui/layer_contract.h"

// The calculator window: two fields for the numbers, a field for the answer, their captions, and
// the four operation buttons, built from the stored layout Unit1.ui on the toolkit layer.
class TForm1 : public TForm {
public:
    // Builds the window and its controls from the stored layout, hidden.
    TForm1();

    TEdit* Edit1; // the first number
    TEdit* Edit2; // the second number
    TEdit* Edit3; // the answer
    TButton* Button2; // "--"
    TButton* Button3; // "x"
    TButton* Button4; // "/"
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TButton* Button1; // "+"

    // Each sets Edit3 to the first number plus, minus, times or divided by the second, and has a
    // screen reader speak the answer. Throws the calculation's failure, leaving Edit3 as it was
    // and announcing nothing. The sender is not used.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

private:
    void showAnswer(calc::Operation operation);
};

// The one calculator window, made by the application at start-up and owned by it.
extern TForm1* Form1;
