// calc-eval: runs the calculator's operations from files or standard input, one per line, and
// prints each answer or failure exactly as the calculator window would show it.

#include "calc/decimal_separator.h"
#include "calc/operations.h"
#include "common/regional_settings.h"
#include "tools/escapes.h"
#include "tools/evaluation.h"
#include "tools/files.h"
#include "tools/output_block.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr std::string_view usage = R"(Usage: calc-eval [--separator C] [--] [FILE...]
       calc-eval --help | --version

Reads lines "op<TAB>first<TAB>second" from each FILE in turn, or from standard input where there
is none or where FILE is "-" (options come before the files; "--" ends them), and runs them in
order, as clicks on the calculator's buttons: op is a button caption, "+", "--", "x" or "/";
first and second are the texts of the two number fields. The stored numbers carry over from line
to line and from file to file, as in the window. For each line it prints one line: the answer
exactly as the answer field shows it, or "Class: message" exactly as the error box shows the
failure, e.g.
  EZeroDivide: Floating point division by zero.

Fields and output use the backslash escapes \t \n \r \\ and \xHH, so that any byte can be passed
and shown; other bytes stand for themselves (texts are UTF-8).

The decimal separator is C, one character; without --separator, it is the user's regional one:
on Windows that of the regional settings, elsewhere that of LC_ALL, then LC_NUMERIC, then LANG.

A malformed line (not three fields, an unknown op, a bad escape) prints an empty line, so that
answers stay aligned with their lines, and "calc-eval: line N: <what is wrong>" on standard
error, "calc-eval: FILE: line N: <what is wrong>" when files are named; a file that cannot be
read is named with the reason. The run goes on and exits with status 2 at its end, as it does at
once when standard output cannot be written. Otherwise the exit status is 0.

Answers are written in large blocks while more input is at hand, and all of them before calc-eval
waits for input, so that a program that writes a line and waits for its answer gets it at once.

--help prints this text and --version the version, "calc-eval (Duocalc) <version>", each
alone.
)";

// The command line: the separator, if given, and the files to read ("-" for standard input).
struct CommandLine {
    std::optional<calc::DecimalSeparator> separator;
    std::vector<std::string> files;
};

// Reads the command line apart from --help and --version; throws std::invalid_argument for a bad
// one.
CommandLine commandLineOf(const std::vector<std::string>& args)
{
    CommandLine commandLine;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        if (args[i] == "--separator" && i + 1 < args.size() && !commandLine.separator) {
            commandLine.separator = calc::DecimalSeparator(args[++i]);
        } else if (args[i] == "--") {
            ++i;
            break;
        } else if (args[i].starts_with("-") && args[i] != "-") {
            throw std::invalid_argument("unexpected arguments; see calc-eval --help");
        } else {
            break;
        }
    }
    commandLine.files.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return commandLine;
}

struct Request {
    calc::Operation operation;
    std::string_view first;
    std::string_view second;
};

// Reads one input line, decoding its fields where they lie; throws std::invalid_argument saying
// what is wrong with it.
Request requestOf(std::span<char> line)
{
    // The position of the first tab from `from` on, or the line's size.
    const auto tab = [&line](std::size_t from) {
        const void* found = std::memchr(line.data() + from, '\t', line.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - line.data())
                     : line.size();
    };
    const std::size_t firstTab = tab(0);
    const std::size_t secondTab = firstTab < line.size() ? tab(firstTab + 1) : line.size();
    if (secondTab == line.size() || tab(secondTab + 1) != line.size())
        throw std::invalid_argument("expected 3 tab-separated fields, got "
            + std::to_string(std::count(line.begin(), line.end(), '\t') + 1));
    const std::string_view caption(line.data(), firstTab);
    const auto operation = tools::operationOf(caption);
    if (!operation)
        throw std::invalid_argument("unknown op '" + tools::escape(caption) + "'");
    const auto first = tools::unescapeInPlace(line.subspan(firstTab + 1, secondTab - firstTab - 1));
    if (!first)
        throw std::invalid_argument("bad escape in the first field");
    const auto second = tools::unescapeInPlace(line.subspan(secondTab + 1));
    if (!second)
        throw std::invalid_argument("bad escape in the second field");
    return { *operation, *first, *second };
}

// The lines of one input, read in large blocks. Each line is handed out in place, without its LF,
// valid until the next one; a line as long as the memory allows is held once.
class LineReader {
public:
    // Reads `input`; before a read that would wait, hands on what `output` has gathered, since
    // whoever writes the input may be waiting for those answers.
    LineReader(tools::InputFile& input, tools::OutputBlock& output)
        : input_(input)
        , output_(output)
        , buffer_(allocate(nullptr, blockSize))
        , capacity_(blockSize)
    {
    }

    // The next line, or nothing at the end of the input. Throws std::system_error when the input
    // cannot be read, std::bad_alloc when a line does not fit in memory.
    std::optional<std::span<char>> next()
    {
        for (;;) {
            char* const bytes = buffer_.get();
            if (auto* const lineFeed
                = static_cast<char*>(std::memchr(bytes + scanned_, '\n', end_ - scanned_))) {
                const std::span<char> line(bytes + begin_, lineFeed);
                begin_ = scanned_ = static_cast<std::size_t>(lineFeed - bytes) + 1;
                return line;
            }
            scanned_ = end_;
            if (atEnd_) {
                if (begin_ == end_)
                    return std::nullopt;
                const std::span<char> line(bytes + begin_, bytes + end_);
                begin_ = end_;
                return line;
            }
            makeRoom();
            if (!input_.atHand())
                output_.flush();
            const std::size_t count = input_.read(buffer_.get() + end_, capacity_ - end_);
            atEnd_ = count == 0;
            end_ += count;
        }
    }

private:
    static constexpr std::size_t blockSize = 64 * 1024;

    struct Free {
        void operator()(char* bytes) const noexcept { std::free(bytes); }
    };

    // Grows or shrinks a buffer, where the system can, without copying it (a large block is
    // remapped).
    static char* allocate(char* bytes, std::size_t size)
    {
        char* const moved = static_cast<char*>(std::realloc(bytes, size));
        if (moved == nullptr)
            throw std::bad_alloc();
        return moved;
    }

    // Moves the line begun to the front, and makes the buffer twice as large when that line
    // fills it, or a block again once a long line is done.
    void makeRoom()
    {
        if (begin_ > 0) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
            end_ -= begin_;
            scanned_ -= begin_;
            begin_ = 0;
        }
        std::size_t capacity = capacity_;
        if (end_ == capacity_)
            capacity *= 2;
        else if (capacity_ > blockSize && end_ < blockSize / 2)
            capacity = blockSize;
        if (capacity != capacity_) {
            buffer_.reset(allocate(buffer_.release(), capacity));
            capacity_ = capacity;
        }
    }

    tools::InputFile& input_;
    tools::OutputBlock& output_;
    std::unique_ptr<char, Free> buffer_;
    std::size_t capacity_;
    std::size_t begin_ = 0; // where the next line starts
    std::size_t scanned_ = 0; // how far no LF was found
    std::size_t end_ = 0; // where the bytes read end
    bool atEnd_ = false;
};

// Standard output could not be written.
class OutputFailure : public std::system_error {
public:
    using std::system_error::system_error;
};

// Runs every line of `input`, writing each answer to `output`. Names a malformed line on standard
// error after `where` ("" or "FILE: "); returns whether every line was well formed.
bool evaluate(tools::InputFile& input, std::string_view where, tools::OutputBlock& output)
{
    bool wellFormed = true;
    LineReader lines(input, output);
    for (long number = 1; const auto line = lines.next(); ++number) {
        try {
            const Request request = requestOf(*line);
            tools::writeOutcome(output, request.operation, request.first, request.second);
            output.append("\n");
        } catch (const std::invalid_argument& error) {
            wellFormed = false;
            output.append("\n");
            // The empty line comes first, as the answers before it, where both streams meet.
            output.flush();
            std::cerr << "calc-eval: " << where << "line " << number << ": " << error.what()
                      << '\n';
        }
    }
    return wellFormed;
}

} // namespace

int main(int argc, char* argv[])
{
    tools::passStandardOutputBytesUnchanged();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "calc-eval (" CALC_PRODUCT ") " << CALC_VERSION << '\n';
        return 0;
    }
    CommandLine commandLine;
    try {
        commandLine = commandLineOf(args);
        calc::setCurrentDecimalSeparator(
            commandLine.separator ? *commandLine.separator : common::regionalDecimalSeparator());
    } catch (const std::invalid_argument& error) {
        std::cerr << "calc-eval: " << error.what() << '\n';
        return 2;
    }

    std::ios::sync_with_stdio(false);
    tools::OutputBlock output([](std::string_view block) {
        try {
            tools::writeStandardOutput(block);
        } catch (const std::system_error& error) {
            throw OutputFailure(error.code());
        }
    });
    bool failed = false;
    // Runs the file `name` ("-": standard input), naming it in errors as `where` says.
    const auto evaluateFile = [&](const std::string& name, const std::string& where) {
        try {
            if (name == "-") {
                tools::InputFile standardInput;
                failed |= !evaluate(standardInput, where, output);
            } else {
                tools::InputFile file(name);
                failed |= !evaluate(file, where, output);
            }
        } catch (const OutputFailure&) {
            throw;
        } catch (const std::system_error& error) {
            failed = true;
            output.flush();
            std::cerr << "calc-eval: " << (where.empty() ? "standard input: " : where)
                      << error.code().message() << '\n';
        }
    };
    try {
        if (commandLine.files.empty())
            evaluateFile("-", "");
        for (const std::string& name : commandLine.files)
            evaluateFile(name, name + ": ");
        output.flush();
    } catch (const OutputFailure& error) {
        // The answers that follow would be lost.
        std::cerr << "calc-eval: standard output: " << error.code().message() << '\n';
        return 2;
    }
    return failed ? 2 : 0;
}
