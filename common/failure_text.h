#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace common {

// The text an error box shows for a failure's message: a "." is appended when the message is not
// empty and its last byte sorts after "."; any other message is shown as it stands.
std::string errorBoxText(std::string_view message);

// What errorBoxText appends to `message`: "." or nothing. For a message too long to copy.
std::string_view errorBoxEnding(std::string_view message) noexcept;

// The error box's text for `failure`, whatever was thrown: the whole message of a calculation
// failure (even where the text it quotes holds a NUL byte), the what() of any other
// std::exception, "Unknown failure" for anything else; each as errorBoxText puts it.
// Throws only std::bad_alloc.
std::string failureText(const std::exception_ptr& failure);

} // namespace common
