#pragma once

#include <string>

// What one run of calc-eval wrote, and its exit status.
struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs calc-eval, the program under test, through the system's shell on `input`, with
// `arguments` as the shell splits them; where that shell is the machine's own, under the
// emulator the tests themselves run under, if any. `environment`, assignments put before the
// command, sets the regional settings where they come from the environment; where they do not
// (Windows), it must be empty.
Outcome calcEval(const std::string& input, const std::string& arguments = "--separator .",
    const std::string& environment = "");
