#pragma once

#include <QString>

class QWidget;

namespace layer {

// Has a screen reader speak `text` once, now, on behalf of `source`, without moving the focus and
// without drawing anything: a screen reader that is not listening hears nothing, and nothing else
// changes. Each call is spoken, also when it says the same as the one before.
void announce(QWidget& source, const QString& text);

} // namespace layer
