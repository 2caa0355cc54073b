#pragma once

#include "calc/operations.h"
#include "tools/output_block.h"

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The operation of the button captioned `caption` ("+", "--", "x" or "/"), or nothing.
std::optional<calc::Operation> operationOf(std::string_view caption);

// One click on a button with the process-wide separator, as a line of calc-eval's output: the
// answer field's text, or the failure as "Class: error box text", escaped.
std::string outcomeLine(calc::Operation operation, std::string_view first, std::string_view second);

// Appends outcomeLine(operation, first, second), without its line feed, to `output`.
void writeOutcome(OutputBlock& output, calc::Operation operation, std::string_view first,
    std::string_view second);

} // namespace tools
