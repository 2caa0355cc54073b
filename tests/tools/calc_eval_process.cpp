#include "calc_eval_process.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string quoted(const std::filesystem::path& path)
{
#ifdef _WIN32
    return '"' + path.string() + '"';
#else
    return '\'' + path.string() + '\'';
#endif
}

} // namespace

Outcome calcEval(
    const std::string& input, const std::string& arguments, const std::string& environment)
{
    const auto dir = std::filesystem::temp_directory_path()
        / ("calc-eval-test-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    // The program's own path: under Wine, a Unix path is one on the current drive.
    const std::string program = quoted(std::filesystem::absolute(CALC_EVAL_PATH).make_preferred());
    const std::string redirections
        = " <" + quoted(dir / "in") + " >" + quoted(dir / "out") + " 2>" + quoted(dir / "err");
#ifdef _WIN32
    if (!environment.empty())
        throw std::invalid_argument("Windows takes its regional settings from the registry");
    // The shell drops the first and the last quote of the whole line.
    const int status = std::system(('"' + program + ' ' + arguments + redirections + '"').c_str());
#else
    const std::string command = "env -u LC_ALL -u LC_NUMERIC -u LANG " + environment + ' '
        + CALC_EVAL_EMULATOR + ' ' + program + ' ' + arguments + redirections;
    const int waitStatus = std::system(command.c_str());
    const int status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
#endif
    Outcome run { readFile(dir / "out"), readFile(dir / "err"), status };
    std::filesystem::remove_all(dir);
    return run;
}
