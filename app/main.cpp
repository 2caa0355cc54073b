/*
 * Builds the application object, then its window into Form1, and returns Run's status.
 */
#include "ui/Unit1.h"

static_assert(ui::ApplicationOf<TApplication, TForm1>, "the layer's TApplication runs TForm1");

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    return Application.Run();
}
