#pragma once

#include <QtGlobal>

namespace layer {

// Watches the toolkit's start-up from before it begins until release(). Should the toolkit find
// no display to open windows on, the process ends there with one line on the standard error that
// says so and how to run the calculator without a desktop, and exit status 1, in place of the
// toolkit's abort. Messages the toolkit logs meanwhile are held back, and logged by release().
class NoDisplayReport {
public:
    // `programPath` is the path the program was started by, for the name in the line.
    explicit NoDisplayReport(const char* programPath);
    ~NoDisplayReport();
    NoDisplayReport(const NoDisplayReport&) = delete;
    NoDisplayReport& operator=(const NoDisplayReport&) = delete;

    // The toolkit has started: logs what it said meanwhile, and ends the watch.
    void release();

private:
    QtMessageHandler previous_ { nullptr };
};

} // namespace layer
