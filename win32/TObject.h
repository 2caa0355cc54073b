#pragma once

#include <functional>

// The sender of an event: the control whose event called the handler.
class TObject {
public:
    virtual ~TObject() = default;

protected:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
};

// A handler bound to a control's event; it takes the sender and may throw.
using TNotifyEvent = std::function<void(TObject* Sender)>;
