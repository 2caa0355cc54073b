#include "tools/evaluation.h"

#include "calc/errors.h"
#include "common/failure_text.h"
#include "tools/escapes.h"

namespace tools {

std::optional<calc::Operation> operationOf(std::string_view caption)
{
    // Compared a byte at a time: this runs once a line.
    if (caption.size() == 1) {
        switch (caption[0]) {
        case '+':
            return calc::Operation::Add;
        case 'x':
            return calc::Operation::Multiply;
        case '/':
            return calc::Operation::Divide;
        }
    } else if (caption.size() == 2 && caption[0] == '-' && caption[1] == '-') {
        return calc::Operation::Subtract;
    }
    return std::nullopt;
}

std::string outcomeLine(calc::Operation operation, std::string_view first, std::string_view second)
{
    std::string line;
    OutputBlock output([&line](std::string_view block) { line += block; });
    writeOutcome(output, operation, first, second);
    output.flush();
    return line;
}

void writeOutcome(
    OutputBlock& output, calc::Operation operation, std::string_view first, std::string_view second)
{
    std::string answer;
    try {
        answer = calc::calculate(operation, first, second);
    } catch (const calc::Exception& failure) {
        output.append(failure.className());
        output.append(": ");
        // The message quotes the whole text, which may be as long as the line; it is not copied.
        const std::string_view message = failure.message();
        output.appendEscaped(message);
        output.append(common::errorBoxEnding(message));
        return;
    }
    output.appendEscaped(answer);
}

} // namespace tools
