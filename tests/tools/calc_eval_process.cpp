/*
 * Runs calc-eval as a separate process, either once over a whole input or beside the test in a
 * dialogue. calcEval passes input and output through files in a fresh temporary folder, so neither
 * side can block on a full pipe. The coprocess uses two pipes: write feeds one, and a reader
 * thread empties the other into a buffer from which readLine takes whole lines under a mutex. The
 * System structs hide how Windows and Unix start, feed and end the process, and the thread stops
 * once System::read gives 0.
 */
#include "calc_eval_process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

#ifdef _WIN32
#include "win32/winapi.h"
#else
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// A file that cannot be opened reads as empty text.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

#ifndef _WIN32
// Within single quotes the shell leaves spaces and dollar signs in the path alone.
std::string quoted(const std::filesystem::path& path)
{
    return '\'' + path.string() + '\'';
}
#endif

#ifdef _WIN32
// Starts `commandLine` on the three given handles, which it inherits (null ones: none); throws
// std::runtime_error when it cannot. Started directly rather than through the shell, whose own
// start costs as much again where a start is slow (under an emulator).
PROCESS_INFORMATION start(std::wstring commandLine, HANDLE input, HANDLE output, HANDLE error)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process {};
    // CreateProcessW may write into the command line, hence the parameter by value and its data().
    // TRUE lets the child inherit whichever handles are marked inheritable.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
            &startup, &process))
        throw std::runtime_error("cannot start a program");
    // The caller owns both the process handle and the thread handle and has to close them.
    return process;
}

// Starts calc-eval with `arguments`, as the C library splits them, as start does.
PROCESS_INFORMATION startCalcEval(
    const std::string& arguments, HANDLE input, HANDLE output, HANDLE error)
{
    // The program's own path: under Wine, a Unix path is one on the current drive.
    return start(L"\"" + std::filesystem::absolute(CALC_EVAL_PATH).make_preferred().wstring()
            + L"\" " + std::filesystem::path(arguments).wstring(),
        input, output, error);
}

// Waits for a process started by startCalcEval to end; returns its exit status.
int exitStatusOf(const PROCESS_INFORMATION& process)
{
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    // Asked before the wait, this would give STILL_ACTIVE rather than an exit status.
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}

// A handle closed when it goes.
struct OwnedHandle {
    HANDLE handle;
    explicit OwnedHandle(HANDLE owned)
        : handle(owned)
    {
    }
    // A copy would close the same handle a second time.
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { CloseHandle(handle); }
};

// The file `path` opened for a started process to inherit; throws std::runtime_error when it
// cannot be.
HANDLE inheritedFile(const std::filesystem::path& path, DWORD access, DWORD creation)
{
    // The TRUE makes the handle inheritable; without it the child could not use the file as a
    // standard stream.
    SECURITY_ATTRIBUTES inherited { sizeof inherited, nullptr, TRUE };
    const HANDLE file = CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ, &inherited,
        creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + path.string());
    return file;
}
#endif

} // namespace

#ifdef _WIN32
int runQuietly(const std::wstring& commandLine)
{
    const PROCESS_INFORMATION process = start(commandLine, nullptr, nullptr, nullptr);
    const OwnedHandle processHandle(process.hProcess);
    const OwnedHandle threadHandle(process.hThread);
    return exitStatusOf(process);
}
#endif

Outcome calcEval(
    const std::string& input, const std::string& arguments, const std::string& environment)
{
    // The random number keeps runs that go on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path()
        / ("calc-eval-test-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the input is complete in the
    // file before calc-eval opens it.
    std::ofstream(dir / "in", std::ios::binary) << input;
#ifdef _WIN32
    if (!environment.empty())
        throw std::invalid_argument("Windows takes its regional settings from the registry");
    int status = -1;
    {
        // These handles live in a block of their own: they must be closed before the files are
        // read back and the folder is removed.
        const OwnedHandle in(inheritedFile(dir / "in", GENERIC_READ, OPEN_EXISTING));
        const OwnedHandle out(inheritedFile(dir / "out", GENERIC_WRITE, CREATE_ALWAYS));
        const OwnedHandle err(inheritedFile(dir / "err", GENERIC_WRITE, CREATE_ALWAYS));
        const PROCESS_INFORMATION process
            = startCalcEval(arguments, in.handle, out.handle, err.handle);
        const OwnedHandle processHandle(process.hProcess);
        const OwnedHandle threadHandle(process.hThread);
        status = exitStatusOf(process);
    }
#else
    // The three variables are taken out first, so that the tester's own locale has no say, and the
    // assignments of `environment` come after that.
    const std::string command = "env -u LC_ALL -u LC_NUMERIC -u LANG " + environment + ' '
        + CALC_EVAL_EMULATOR + ' ' + quoted(std::filesystem::absolute(CALC_EVAL_PATH)) + ' '
        + arguments + " <" + quoted(dir / "in") + " >" + quoted(dir / "out") + " 2>"
        + quoted(dir / "err");
    const int waitStatus = std::system(command.c_str());
    // -1 stands for a shell that could not be run or did not end by exiting.
    const int status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
#endif
    Outcome run { readFile(dir / "out"), readFile(dir / "err"), status };
    std::filesystem::remove_all(dir);
    return run;
}

// How the coprocess is started, fed and ended is the system's own; the rest is shared below.
#ifdef _WIN32
struct CalcEvalCoprocess::System {
    HANDLE input = nullptr; // calc-eval's standard input, written here
    HANDLE output = nullptr; // its standard output, read here
    PROCESS_INFORMATION process {};

    explicit System(const std::string& arguments)
    {
        SECURITY_ATTRIBUTES inherited { sizeof inherited, nullptr, TRUE };
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!CreatePipe(&childInput, &input, &inherited, 0)
            || !CreatePipe(&output, &childOutput, &inherited, 0))
            throw std::runtime_error("cannot create the pipes");
        // The test's own ends must not be inherited: calc-eval would hold a writing end of its own
        // input and never see that input end.
        SetHandleInformation(input, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
        // calc-eval's own ends, which it inherits: the pipes end when it does.
        const OwnedHandle childInputEnd(childInput);
        const OwnedHandle childOutputEnd(childOutput);
        process = startCalcEval(arguments, childInput, childOutput, GetStdHandle(STD_ERROR_HANDLE));
    }
    // Ends calc-eval, whose output then ends.
    void end()
    {
        closeInput();
        // After finish the process has already ended; this call then changes nothing and the wait
        // returns at once.
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    ~System()
    {
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        CloseHandle(output);
    }
    void write(const std::string& text)
    {
        DWORD written = 0;
        if (!WriteFile(input, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
            || written != text.size())
            throw std::runtime_error("cannot write to calc-eval");
    }
    std::size_t read(char* buffer, std::size_t size)
    {
        DWORD count = 0;
        // When the last writing end is closed ReadFile fails, which is given as 0, the sign of the
        // end.
        return ReadFile(output, buffer, static_cast<DWORD>(size), &count, nullptr) ? count : 0;
    }
    void closeInput()
    {
        // Both finish and end come here; the exchange leaves null behind, so the second call
        // closes nothing.
        if (input != nullptr)
            CloseHandle(std::exchange(input, nullptr));
    }
    int exitStatus() { return exitStatusOf(process); }
};
#else
struct CalcEvalCoprocess::System {
    int input = -1; // calc-eval's standard input, written here
    int output = -1; // its standard output, read here
    pid_t process = -1;
    // Stays negative until the process has been waited for; end relies on that.
    int status = -1;

    explicit System(const std::string& arguments)
    {
        int toChild[2];
        int fromChild[2];
        // O_CLOEXEC keeps these descriptors out of the started program. The copies that dup2 makes
        // lack the flag, so its standard input and output stay open.
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot create the pipes");
        // With exec the shell is replaced by the command, so `process` is the command itself and a
        // kill reaches it rather than a shell in front of it.
        const std::string command = std::string("exec ") + CALC_EVAL_EMULATOR + " '"
            + std::filesystem::absolute(CALC_EVAL_PATH).string() + "' " + arguments;
        process = fork();
        if (process == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails; 127 is the shell's own status for a command not
            // found.
            _exit(127);
        }
        // While the parent kept its copy of the child's output end, reading would never come to an
        // end.
        close(toChild[0]);
        close(fromChild[1]);
        input = toChild[1];
        output = fromChild[0];
        if (process < 0)
            throw std::runtime_error("cannot start calc-eval");
    }
    // Ends calc-eval, whose output then ends.
    void end()
    {
        closeInput();
        // Once waited for, the process id may belong to another process, so a kill is sent only if
        // exitStatus has not run.
        if (status < 0) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
            status = 128;
        }
    }
    ~System() { close(output); }
    void write(const std::string& text)
    {
        if (::write(input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("cannot write to calc-eval");
    }
    std::size_t read(char* buffer, std::size_t size)
    {
        const ssize_t count = ::read(output, buffer, size);
        // The end of the output and an error both become 0, and either stops the reader.
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    void closeInput()
    {
        if (input >= 0)
            close(std::exchange(input, -1));
    }
    int exitStatus()
    {
        int waitStatus = 0;
        waitpid(process, &waitStatus, 0);
        // 128 marks an end by a signal; not being negative, it also tells end that nothing is left
        // to wait for.
        status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128;
        return status;
    }
};
#endif

// reader_ is declared last in the class, so the mutex, the buffer and the flag it uses exist
// before the thread starts.
CalcEvalCoprocess::CalcEvalCoprocess(const std::string& arguments)
    : system_(std::make_unique<System>(arguments))
    , reader_([this] { readUntilTheEnd(); })
{
}

CalcEvalCoprocess::~CalcEvalCoprocess()
{
    // Ending calc-eval ends its output, and so the reader.
    system_->end();
    // Joined before any member is destroyed, since the thread uses them; a thread still joinable
    // at its destruction would terminate the program.
    reader_.join();
}

void CalcEvalCoprocess::readUntilTheEnd()
{
    char buffer[4096];
    for (;;) {
        // Read without the lock: this call blocks until output comes, and readLine must be able to
        // take lines and time out meanwhile.
        const std::size_t count = system_->read(buffer, sizeof buffer);
        const std::lock_guard lock(mutex_);
        if (count == 0) {
            ended_ = true;
            written_.notify_all();
            return;
        }
        // A block may end in the middle of a line; the piece waits here until the rest is
        // appended.
        output_.append(buffer, count);
        written_.notify_all();
    }
}

void CalcEvalCoprocess::write(const std::string& text)
{
    system_->write(text);
}

std::optional<std::string> CalcEvalCoprocess::readLine(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // The end of the output also ends the wait, so a caller does not sit out the timeout for a
    // line that cannot come.
    const bool lineCame = written_.wait_for(
        lock, timeout, [this] { return ended_ || output_.find('\n') != std::string::npos; });
    const std::size_t lineFeed = output_.find('\n');
    // Whole lines left over after the end are still handed out one by one; a last piece without a
    // line feed is not.
    if (!lineCame || lineFeed == std::string::npos)
        return std::nullopt;
    std::string line = output_.substr(0, lineFeed);
    // From "5\n10\n" the caller gets "5", and "10\n" stays for the next call.
    output_.erase(0, lineFeed + 1);
    return line;
}

int CalcEvalCoprocess::finish()
{
    // calc-eval goes on until its input ends, so waiting before closing would hang. The reader
    // keeps emptying the output pipe during the wait.
    system_->closeInput();
    return system_->exitStatus();
}
