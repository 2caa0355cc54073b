// calc-eval: runs the calculator's operations from standard input, one per line, and prints each
// answer or failure exactly as the calculator window would show it.

#include "calc/decimal_separator.h"
#include "calc/operations.h"
#include "common/regional_settings.h"
#include "tools/escapes.h"
#include "tools/evaluation.h"
#include "tools/standard_streams.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view usage = R"(Usage: calc-eval [--separator C]
       calc-eval --help | --version

Reads lines "op<TAB>first<TAB>second" from standard input and runs them in order, as clicks
on the calculator's buttons: op is a button caption, "+", "--", "x" or "/"; first and second are
the texts of the two number fields. The stored numbers carry over from line to line, as in the
window. For each line it prints one line: the answer exactly as the answer field shows it, or
"Class: message" exactly as the error box shows the failure, e.g.
  EZeroDivide: Floating point division by zero.

Fields and output use the backslash escapes \t \n \r \\ and \xHH, so that any byte can be passed
and shown; other bytes stand for themselves (texts are UTF-8).

The decimal separator is C, one character; without --separator, it is the user's regional one:
on Windows that of the regional settings, elsewhere that of LC_ALL, then LC_NUMERIC, then LANG.

A malformed line (not three fields, an unknown op, a bad escape) prints an empty line, so that
answers stay aligned with their lines, and "calc-eval: line N: <what is wrong>" on standard
error; the run goes on and exits with status 2 at its end. Otherwise the exit status is 0.

--help prints this text and --version the version, "calc-eval (Duocalc) <version>", each
alone.
)";

struct Request {
    calc::Operation operation;
    std::string first;
    std::string second;
};

// Reads one input line; throws std::invalid_argument saying what is wrong with it.
Request requestOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if (fields.size() != 3)
        throw std::invalid_argument(
            "expected 3 tab-separated fields, got " + std::to_string(fields.size()));
    const auto operation = tools::operationOf(fields[0]);
    if (!operation)
        throw std::invalid_argument("unknown op '" + tools::escape(fields[0]) + "'");
    auto first = tools::unescape(fields[1]);
    auto second = tools::unescape(fields[2]);
    if (!first || !second)
        throw std::invalid_argument(
            "bad escape in the " + std::string(first ? "second" : "first") + " field");
    return { *operation, std::move(*first), std::move(*second) };
}

// The separator from the command line, or nothing to use the regional one; throws
// std::invalid_argument for a bad command line.
std::optional<calc::DecimalSeparator> separatorOption(const std::vector<std::string_view>& args)
{
    if (args.empty())
        return std::nullopt;
    if (args.size() == 2 && args[0] == "--separator")
        return calc::DecimalSeparator(args[1]);
    throw std::invalid_argument("unexpected arguments; see calc-eval --help");
}

} // namespace

int main(int argc, char* argv[])
{
    tools::passStandardStreamBytesUnchanged();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "calc-eval (" CALC_PRODUCT ") " << CALC_VERSION << '\n';
        return 0;
    }
    try {
        const auto separator = separatorOption(args);
        calc::setCurrentDecimalSeparator(
            separator ? *separator : common::regionalDecimalSeparator());
    } catch (const std::invalid_argument& error) {
        std::cerr << "calc-eval: " << error.what() << '\n';
        return 2;
    }

    std::ios::sync_with_stdio(false);
    bool malformed = false;
    std::string line;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        try {
            const Request request = requestOf(line);
            std::cout << tools::outcomeLine(request.operation, request.first, request.second)
                      << '\n';
        } catch (const std::invalid_argument& error) {
            malformed = true;
            std::cout << '\n';
            std::cerr << "calc-eval: line " << number << ": " << error.what() << '\n';
        }
    }
    std::cout.flush();
    return malformed ? 2 : 0;
}
