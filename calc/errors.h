#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace calc {

// Base of every failure the calculation reports. The message is what the user is shown; the
// class name is for tools and logs that tell the failures apart.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    // The whole message, even where the quoted text holds a NUL byte, which ends what().
    std::string_view message() const noexcept { return *message_; }
    const char* what() const noexcept override { return message_->c_str(); }

    // The failure's class name, as in "EZeroDivide".
    virtual const char* className() const noexcept = 0;

private:
    // Shared, so that copying a failure never throws.
    std::shared_ptr<const std::string> message_;
};

// A text that is not a number.
class EConvertError final : public Exception {
public:
    // Quotes the whole rejected text: "'<text>' is not a valid floating point value".
    explicit EConvertError(std::string_view rejectedText);
    const char* className() const noexcept override { return "EConvertError"; }
};

// A value, parsed or computed, beyond the range of a double.
class EOverflow final : public Exception {
public:
    EOverflow();
    const char* className() const noexcept override { return "EOverflow"; }
};

// A non-zero number divided by zero.
class EZeroDivide final : public Exception {
public:
    EZeroDivide();
    const char* className() const noexcept override { return "EZeroDivide"; }
};

// Zero divided by zero.
class EInvalidOp final : public Exception {
public:
    EInvalidOp();
    const char* className() const noexcept override { return "EInvalidOp"; }
};

} // namespace calc
