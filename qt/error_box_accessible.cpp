#include "error_box_accessible.h"

#include "error_box.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>

namespace layer {

namespace {

// The box: an alert, named with its caption, its value the message, as the toolkit's message box.
class AccessibleErrorBox final : public QAccessibleWidget {
public:
    explicit AccessibleErrorBox(ErrorBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const ErrorBox*>(widget())->Message();
        return QAccessibleWidget::text(kind);
    }
};

// The box's message view: a label whose name is the message as given, not the text view's lines
// with the breaks the box made, and not rebuilt from the view's document. The message is shared,
// not copied, so a screen reader's question about a message of a million characters costs no
// more than passing it on.
class AccessibleMessage final : public QAccessibleWidget {
public:
    explicit AccessibleMessage(QPlainTextEdit* view)
        : QAccessibleWidget(view, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ErrorBox*>(widget()->parentWidget())->Message();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

QAccessibleInterface* accessibleErrorBoxPart(const QString& className, QObject* object)
{
    // Asked for every class of every object that a screen reader meets: decided by name first.
    if (className == QLatin1String("QDialog")) {
        if (auto* box = dynamic_cast<ErrorBox*>(object))
            return new AccessibleErrorBox(box);
    } else if (className == QLatin1String("QPlainTextEdit")) {
        auto* view = static_cast<QPlainTextEdit*>(object);
        if (dynamic_cast<ErrorBox*>(view->parentWidget()))
            return new AccessibleMessage(view);
    }
    return nullptr;
}

} // namespace layer
