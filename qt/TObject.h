#pragma once

#include <functional>

class QObject;

// The sender of an event: the control whose event called the handler.
using TObject = QObject;

// A handler bound to a control's event; it takes the sender and may throw.
using TNotifyEvent = std::function<void(TObject* Sender)>;
