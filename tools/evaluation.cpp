#include "tools/evaluation.h"

#include "calc/errors.h"
#include "common/failure_text.h"
#include "tools/escapes.h"

namespace tools {

std::optional<calc::Operation> operationOf(std::string_view caption)
{
    if (caption == "+")
        return calc::Operation::Add;
    if (caption == "--")
        return calc::Operation::Subtract;
    if (caption == "x")
        return calc::Operation::Multiply;
    if (caption == "/")
        return calc::Operation::Divide;
    return std::nullopt;
}

std::string outcomeLine(calc::Operation operation, std::string_view first, std::string_view second)
{
    try {
        return escape(calc::calculate(operation, first, second));
    } catch (const calc::Exception& failure) {
        return std::string(failure.className()) + ": "
            + escape(common::errorBoxText(failure.message()));
    }
}

} // namespace tools
