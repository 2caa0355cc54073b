#pragma once

// What the calculator window asks of a toolkit layer, checked whenever the window is compiled.
// The build puts exactly one layer's folder on the include path (qt/ or win32/), so the headers
// below are that layer's; both layers declare the same classes under the same names.

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "common/layout.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

namespace ui {

// A window built from its stored layout: constructing it from the form's table creates its
// controls in their order, with their tab order; Find<Control>(entry) gives the control it built
// from `entry`, and throws std::logic_error when it built none of class Control from it. The
// window owns its controls.
template <typename Form, typename Control>
concept FormBuiltFromLayout = requires(const Form& form, const common::ControlLayout& entry)
{
    requires std::constructible_from<Form, const common::FormLayout&>;
    requires std::same_as<decltype(form.template Find<Control>(entry)), Control*>;
};

// A control its window builds from the control's entry in the layout: place, size, text, colours,
// font, hint and cursor as the entry says.
template <typename Control, typename Form>
concept ControlBuiltFromLayout
    = std::constructible_from<Control, Form&, const common::ControlLayout&>;

// An edit field: Text() gives its whole text as UTF-8, SetText(utf8) replaces it, and Announce()
// has a screen reader, where one runs, speak the field's name and its whole text once, now,
// without moving the focus (each call is spoken, also when the text is the same as before).
template <typename Edit>
concept TextField = requires(Edit& field, const Edit& shown, std::string_view utf8)
{
    requires std::same_as<decltype(shown.Text()), std::string>;
    field.SetText(utf8);
    field.Announce();
};

// A button whose OnClick handler the layer calls with the button as sender on every click (a
// mouse click, or Space while it has the focus), through the layer's one boundary that shows
// whatever the handler throws in the error box, so that no failure reaches the toolkit.
template <typename Button>
concept ClickableButton = requires(Button& button)
{
    requires std::convertible_to<Button*, TObject*>;
    requires std::same_as<decltype(button.OnClick), TNotifyEvent>;
};

// The application object of the three entry calls: made from main()'s arguments, then
// Initialize(), CreateForm(Form1) (builds the main window, which the application owns), and
// Run(), which shows the window, runs the message loop and gives the exit status.
template <typename Application, typename Form>
concept ApplicationOf = requires(Application& application, Form*& form)
{
    requires std::constructible_from<Application, int&, char**>;
    application.Initialize();
    application.CreateForm(form);
    requires std::same_as<decltype(application.Run()), int>;
};

static_assert(std::same_as<TNotifyEvent, std::function<void(TObject* Sender)>>,
    "a handler takes its sender and may throw");
static_assert(FormBuiltFromLayout<TForm, TLabel>, "TForm hands out the labels it built");
static_assert(FormBuiltFromLayout<TForm, TEdit>, "TForm hands out the fields it built");
static_assert(FormBuiltFromLayout<TForm, TButton>, "TForm hands out the buttons it built");
static_assert(ControlBuiltFromLayout<TLabel, TForm>, "TForm builds a TLabel from its entry");
static_assert(ControlBuiltFromLayout<TEdit, TForm>, "TForm builds a TEdit from its entry");
static_assert(ControlBuiltFromLayout<TButton, TForm>, "TForm builds a TButton from its entry");
static_assert(TextField<TEdit>, "TEdit gives and takes its text as UTF-8 and announces it");
static_assert(ClickableButton<TButton>, "TButton has an OnClick handler of type TNotifyEvent");

} // namespace ui
