#include "announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace layer {

namespace {

// What a screen reader meets of an announcement: a notification that shows for a moment, named
// with the words to speak. A screen reader speaks a notification as it appears, wherever the focus
// is; a field's own text change it passes over when the field has no focus. It stands in the tree
// of the control it speaks for but draws nothing and takes no focus.
class AccessibleAnnouncement final : public QAccessibleObject {
public:
    AccessibleAnnouncement(QObject* announcement, QWidget& source, QString text)
        : QAccessibleObject(announcement)
        , source_(&source)
        , text_(std::move(text))
    {
    }

    QAccessibleInterface* parent() const override
    {
        return source_ ? QAccessible::queryAccessibleInterface(source_.data()) : nullptr;
    }

    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? text_ : QString();
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    QRect rect() const override { return source_ ? parent()->rect() : QRect(); }

private:
    QPointer<QWidget> source_;
    QString text_;
};

} // namespace

void announce(QWidget& source, const QString& text)
{
    // A new notification each time, so that a screen reader that keeps what it learnt of the last
    // one speaks this one's words; the last is let go once the event loop comes back.
    const QString objectName = QStringLiteral("announcement");
    if (QObject* last = source.findChild<QObject*>(objectName, Qt::FindDirectChildrenOnly)) {
        last->setObjectName(QString());
        last->deleteLater();
    }
    auto* announcement = new QObject(&source);
    announcement->setObjectName(objectName);
    auto* accessible = new AccessibleAnnouncement(announcement, source, text);
    QAccessible::registerAccessibleInterface(accessible);
    QAccessibleEvent shown(accessible, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace layer
