#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace layer {

// The accessibility factory of the error box, for QAccessible::installFactory: the box shows to a
// screen reader as an alert named with its caption, whose message reads as a label, as the
// toolkit's own message box does. Gives nullptr for every other object, so that the toolkit's
// own interfaces serve those.
QAccessibleInterface* accessibleErrorBoxPart(const QString& className, QObject* object);

} // namespace layer
