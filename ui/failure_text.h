#pragma once

#include <exception>
#include <string>

namespace ui {

// The error box's text for `failure`, whatever was thrown: the whole message of a calculation
// failure (even where the text it quotes holds a NUL byte), the what() of any other
// std::exception, "Unknown failure" for anything else; each as calc::errorBoxText puts it.
// Throws only std::bad_alloc.
std::string failureText(const std::exception_ptr& failure);

} // namespace ui
