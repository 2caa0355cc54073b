#include "error_box_accessible.h"

#include "error_box.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>

namespace layer {

namespace {

// A part of the box that gives the box's message as one of its texts: the box itself as its value,
// an alert, as the toolkit's message box does; the message view as its name, a label. The message
// is the one given, not the view's lines with the breaks the box made, nor rebuilt from the view's
// document; it is shared, not copied, so that a screen reader's question about a message of a
// million characters costs no more than passing it on.
class AccessibleMessagePart final : public QAccessibleWidget {
public:
    AccessibleMessagePart(
        QWidget* part, QAccessible::Role role, const ErrorBox& box, QAccessible::Text messageAs)
        : QAccessibleWidget(part, role)
        , message_(box.Message())
        , messageAs_(messageAs)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == messageAs_ ? message_ : QAccessibleWidget::text(kind);
    }

private:
    QString message_; // the box's own, which never changes; held here so as not to outlive it
    QAccessible::Text messageAs_;
};

} // namespace

QAccessibleInterface* accessibleErrorBoxPart(const QString& className, QObject* object)
{
    // Asked for every class of every object that a screen reader meets: decided by name first.
    if (className == QLatin1String("QDialog")) {
        if (auto* box = dynamic_cast<ErrorBox*>(object))
            return new AccessibleMessagePart(
                box, QAccessible::AlertMessage, *box, QAccessible::Value);
    } else if (className == QLatin1String("QPlainTextEdit")) {
        auto* view = static_cast<QPlainTextEdit*>(object);
        if (auto* box = dynamic_cast<ErrorBox*>(view->parentWidget()))
            return new AccessibleMessagePart(
                view, QAccessible::StaticText, *box, QAccessible::Name);
    }
    return nullptr;
}

} // namespace layer
