#include "TApplication.h"

#include "TForm.h"
#include "common/application_title.h"
#include "common/failure_text.h"
#include "common/regional_settings.h"
#include "control_appearance.h"
#include "desktop_contrast.h"
#include "error_box.h"
#include "error_box_accessible.h"
#include "hints.h"

#include <QAccessible>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>
#include <utility>
#include <variant>

namespace {

// Qt's own texts (a field's context menu, the error box's button) in the language of the user's
// locale, from Qt's translations where the system has them (Debian: qt6-translations-l10n), as
// every Qt program shows them. The window's own texts are not Qt's and stay as they are.
void loadToolkitTranslations(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : NoDisplayReport(argc > 0 ? argv[0] : nullptr)
    , QApplication(argc, argv)
    // The toolkit gives the path with "/" between folders on every system.
    , title_(QString::fromStdString(
          common::applicationTitle(QApplication::applicationFilePath().toStdString(), "/")))
    , failureDisplay_([this](const std::exception_ptr& failure) { HandleException(failure); })
{
    release();
    loadToolkitTranslations(*this);
    calc::setCurrentDecimalSeparator(common::regionalDecimalSeparator());
    setWindowIcon(QIcon(QStringLiteral(":/calc/icons/calc.png")));
    // The desktop entry is named by the calculator's id, not by the program; with it the desktop
    // shows the window under the entry's name and icon.
    setDesktopFileName(QStringLiteral(CALC_APP_ID));
    setStyle(new layer::HintTimingStyle);
    // A screen reader meets the error box as the toolkit's own message box: an alert.
    QAccessible::installFactory(layer::accessibleErrorBoxPart);
    // The window asks for the font of its layout first. Where that is not installed, a scalable
    // sans with Cyrillic stands in at the same pixel size: first the one whose captions run
    // closest to the layout's widths, then one that is nearly always there. The list is set here,
    // not left to the system's font configuration, so that the window looks the same everywhere.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    desktopContrast_ = std::make_unique<layer::DesktopContrast>(
        [this](common::ContrastMode mode) { followContrast(mode); });
    followContrast(desktopContrast_->Mode());
}

TApplication::~TApplication() = default;

int TApplication::Run()
{
    ShowMainForm();
    exec();
    return 0;
}

void TApplication::ShowMainForm()
{
    if (mainForm_)
        mainForm_->show();
}

void TApplication::HandleException(const std::exception_ptr& failure)
{
    // A control that holds the mouse would keep it while the box is up.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    QWidget* owner = activeWindow ? activeWindow.data() : mainForm_.get();

    layer::ErrorBox box(title_, QString::fromStdString(common::failureText(failure)), owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (activeWindow)
        activeWindow->activateWindow();
    if (focused)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

bool TApplication::event(QEvent* event)
{
    // The toolkit's system locale keeps what it read at start-up, so the settings are read anew.
    if (event->type() == QEvent::LocaleChange)
        calc::setCurrentDecimalSeparator(common::regionalDecimalSeparator());
    const bool handled = QApplication::event(event);
    // The windows inherit the new palette by themselves; the hints keep a copy of it.
    if (event->type() == QEvent::ApplicationPaletteChange
        && contrast_ == common::ContrastMode::High)
        paintHints();
    return handled;
}

void TApplication::followContrast(common::ContrastMode mode)
{
    const common::ContrastMode before = std::exchange(contrast_, mode);
    if (mode != before && before == common::ContrastMode::Normal)
        toolkitHints_ = QToolTip::palette();
    if (mode == common::ContrastMode::High)
        paintHints();
    else if (before == common::ContrastMode::High)
        QToolTip::setPalette(toolkitHints_);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<TForm*>(window))
            form->SetContrast(mode);
}

void TApplication::paintHints()
{
    const common::Colours colours = common::hintColours(contrast_);
    QPalette hints = QToolTip::palette();
    for (const auto& [role, color] : { std::pair { QPalette::ToolTipBase, colours.background },
             std::pair { QPalette::ToolTipText, colours.text } }) {
        const QColor drawn = std::holds_alternative<common::Rgb>(color)
            ? layer::colorOf(std::get<common::Rgb>(color))
            : QApplication::palette().color(
                layer::paletteRole(std::get<common::SystemColor>(color)));
        hints.setColor(role, drawn);
    }
    QToolTip::setPalette(hints);
}
