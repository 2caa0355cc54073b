#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// What one run of calc-eval wrote, and its exit status.
struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs calc-eval, the program under test, on `input`, with `arguments` as a shell splits them:
// on Unix through the machine's own shell, under the emulator the tests themselves run under, if
// any; on Windows started directly, its arguments split by its C library (double quotes group).
// `environment`, assignments put before the command, sets the regional settings where they come
// from the environment; where they do not (Windows), it must be empty.
Outcome calcEval(const std::string& input, const std::string& arguments = "--separator .",
    const std::string& environment = "");

#ifdef _WIN32
// Runs a program of Windows' own, `commandLine` (a path or a name on the search path, then its
// arguments), with no standard streams; returns its exit status. Throws std::runtime_error when
// it cannot start it.
int runQuietly(const std::wstring& commandLine);
#endif

// calc-eval running beside the test, its standard input and output on pipes, as a program that
// writes one line and waits for its answer drives it. Started as calcEval starts it.
class CalcEvalCoprocess {
public:
    explicit CalcEvalCoprocess(const std::string& arguments = "--separator .");
    CalcEvalCoprocess(const CalcEvalCoprocess&) = delete;
    CalcEvalCoprocess& operator=(const CalcEvalCoprocess&) = delete;
    // Ends calc-eval if it still runs.
    ~CalcEvalCoprocess();

    // Writes `text` to calc-eval's standard input at once.
    void write(const std::string& text);

    // The next line calc-eval writes, without its LF, as soon as it is written; nothing when no
    // whole line comes within `timeout` or calc-eval's output ends first.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);

    // Closes calc-eval's standard input and returns its exit status, once it has ended.
    int finish();

private:
    struct System;
    void readUntilTheEnd();

    std::unique_ptr<System> system_;
    std::mutex mutex_;
    std::condition_variable written_;
    std::string output_; // what calc-eval wrote and readLine has not taken
    bool ended_ = false; // whether calc-eval's output ended
    std::thread reader_;
};
