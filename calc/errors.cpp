/*
 * Builds each failure's message once, into immutable storage that copies of the exception share.
 */
#include "calc/errors.h"

#include <utility>

namespace calc {
namespace {
std::string conversionMessage(std::string_view text)
{
    std::string message;
    // The fixed text takes 38 bytes, the opening quote and a 37-byte tail, so 40 extra bytes let
    // the appends run without reallocating.
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}
} // namespace

Exception::Exception(std::string message)
    : message_(std::make_shared<const std::string>(std::move(message)))
{
}

EConvertError::EConvertError(std::string_view rejectedText)
    : Exception(conversionMessage(rejectedText))
{
}

EOverflow::EOverflow()
    : Exception("Floating point overflow")
{
}

EZeroDivide::EZeroDivide()
    : Exception("Floating point division by zero")
{
}

EInvalidOp::EInvalidOp()
    : Exception("Invalid floating point operation")
{
}

} // namespace calc
