// calc-eval end to end: a real process fed through standard input, pipes and files.

#include "calc_eval_process.h"
#include "golden_table.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

// Each line is an operator and two operands, tab-separated; "--" subtracts, so 2 and 3 give -1.
// The product 1e308 x 10 is beyond the largest double, about 1.8e308. With both operands bad, as
// in "abc" and "def", the first is the one reported, and a negative zero is shown as "0".
TEST(CalcEvalTest, AnswersEachLineAsTheWindowWould)
{
    const Outcome run = calcEval("+\t2\t3\n"
                                 "--\t2\t3\n"
                                 "x\t2.5\t4\n"
                                 "/\t1\t3\n"
                                 "/\t1\t0\n"
                                 "/\t0\t0\n"
                                 "x\t1e308\t10\n"
                                 "+\tabc\tdef\n"
                                 "+\t1\t\n"
                                 "x\t-0\t1\n");
    EXPECT_EQ(run.out,
        "5\n"
        "-1\n"
        "10\n"
        "0.333333333333333\n"
        "EZeroDivide: Floating point division by zero.\n"
        "EInvalidOp: Invalid floating point operation.\n"
        "EOverflow: Floating point overflow.\n"
        "EConvertError: 'abc' is not a valid floating point value.\n"
        "EConvertError: '' is not a valid floating point value.\n"
        "0\n");
    // A calculation that fails is still an answer: its message goes to standard output, and
    // neither the error stream nor the status shows it.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(CalcEvalTest, AnswersTheGoldenTable)
{
    // The separator holds for a whole run, so the table is split into one run for the rows with
    // "." and one for those with ",".
    for (const std::string separator : { ".", "," }) {
        std::string input;
        std::string expected;
        // Input and expected output grow in the same order, which lets the whole output be
        // compared at once.
        for (const GoldenRow& row : readGoldenTable()) {
            if (row.separator != separator)
                continue;
            input += row.caption + '\t' + row.first + '\t' + row.second + '\n';
            expected += row.shown + '\n';
        }
        const Outcome run = calcEval(input, "--separator " + separator);
        EXPECT_EQ(run.out, expected) << "separator " << separator;
        EXPECT_EQ(run.status, 0);
    }
}

TEST(CalcEvalTest, PassesAndShowsAnyByteThroughEscapes)
{
    // The second line decodes to " 12 " and "1.5", hence 13.5: blanks around a number are allowed.
    // The first holds a zero byte, a tab and a backslash, which come back escaped in the message,
    // while the UTF-8 letters of the fourth pass through as they are. The last three have an
    // incomplete or unknown escape.
    const Outcome run = calcEval("+\t\\x00\\t1\\\\\t1\n"
                                 "+\t 12 \t\\x31\\x2E\\x35\n"
                                 "+\t\\r\\n\t1\n"
                                 "+\tЧисло\t1\n"
                                 "+\t1\\x\t1\n"
                                 "+\t1\\q\t1\n"
                                 "+\t1\t1\\\n");
    // A line that cannot be read still gives an empty output line, so answer n always belongs to
    // input line n.
    EXPECT_EQ(run.out,
        "EConvertError: '\\x00\\t1\\\\' is not a valid floating point value.\n"
        "13.5\n"
        "EConvertError: '\\r\\n' is not a valid floating point value.\n"
        "EConvertError: 'Число' is not a valid floating point value.\n"
        "\n\n\n");
    EXPECT_EQ(run.err,
        "calc-eval: line 5: bad escape in the first field\n"
        "calc-eval: line 6: bad escape in the first field\n"
        "calc-eval: line 7: bad escape in the second field\n");
    // One bad line is enough for status 2, although the lines before it were answered.
    EXPECT_EQ(run.status, 2);
}

TEST(CalcEvalTest, ReportsMalformedLinesAndGoesOn)
{
    // The empty line counts as one field. A single "-" is no operator, as subtraction is written
    // "--". The last line has no line feed and is answered all the same: 2 x 3 gives 6.
    const Outcome run = calcEval("\n"
                                 "+\t1\n"
                                 "+\t1\t2\t3\n"
                                 "*\t2\t3\n"
                                 "-\t2\t3\n"
                                 "x\t2\t3");
    EXPECT_EQ(run.out, "\n\n\n\n\n6\n");
    EXPECT_EQ(run.err,
        "calc-eval: line 1: expected 3 tab-separated fields, got 1\n"
        "calc-eval: line 2: expected 3 tab-separated fields, got 2\n"
        "calc-eval: line 3: expected 3 tab-separated fields, got 4\n"
        "calc-eval: line 4: unknown op '*'\n"
        "calc-eval: line 5: unknown op '-'\n");
    EXPECT_EQ(run.status, 2);
}

TEST(CalcEvalTest, GoesOnAfterAFailureWithTheSameAnswers)
{
    // The same sum is asked twice after the failed division, so a state left behind by the failure
    // would show. In doubles 0.1 + 0.2 is slightly more than 0.3; the answer is rounded to "0.3".
    const Outcome run = calcEval("/\t1\t0\n+\t0.1\t0.2\n+\t0.1\t0.2\n");
    EXPECT_EQ(run.out, "EZeroDivide: Floating point division by zero.\n0.3\n0.3\n");
}

TEST(CalcEvalTest, AnswersLinesLongerThanAReadBlock)
{
    // Longer than the blocks calc-eval reads and writes, each beside lines of the usual size.
    const std::string digits(200'000, '7');
    const std::string letters(300'000, 'a');
    // The fifth line puts its bad escape after 100,000 digits, so the fault is met far into a long
    // field; the last line, 1 + 2, shows that reading goes on in step behind it.
    const Outcome run = calcEval("+\t1\t2\n+\t" + digits + "\t1\nx\t" + letters
        + "\t1\n--\t5\t2\n/\t1\t" + std::string(100'000, '1') + "\\q\n+\t1\t2");
    // The 200,000 sevens are reported as no valid number, not as an overflow, and the message
    // repeats the field in full.
    EXPECT_EQ(run.out,
        "3\nEConvertError: '" + digits + "' is not a valid floating point value.\nEConvertError: '"
            + letters + "' is not a valid floating point value.\n3\n\n3\n");
    EXPECT_EQ(run.err, "calc-eval: line 5: bad escape in the second field\n");
    EXPECT_EQ(run.status, 2);
}

TEST(CalcEvalTest, AnswersEachLineAsSoonAsItIsWritten)
{
    // Long enough for a start under an emulator on a busy machine; a hang fails after it.
    constexpr std::chrono::seconds patience(60);
    CalcEvalCoprocess coprocess("--separator ,");
    // With the comma in force, "\x31" decodes to "1", so the last step is 0,5 - 1 = -0,5.
    const struct {
        std::string line;
        std::string answer;
    } steps[] = {
        { "+\t2\t3\n", "5" },
        { "/\t1\t0\n", "EZeroDivide: Floating point division by zero." },
        { "x\t2,5\t4\n", "10" },
        { "--\t0,5\t\\x31\n", "-0,5" },
    };
    // The input stays open between the steps: a program that kept its answers back until the end
    // of the input would run into the timeout here.
    for (const auto& step : steps) {
        coprocess.write(step.line);
        // Stops at the first wrong or missing answer, since the later ones would be compared out
        // of step; the coprocess's destructor then ends calc-eval.
        ASSERT_EQ(coprocess.readLine(patience), step.answer) << step.line;
    }
    // A line written in two pieces is answered once whole.
    coprocess.write("+\t1");
    coprocess.write("\t2\n");
    EXPECT_EQ(coprocess.readLine(patience), "3");
    // Status 0 even though one step divided by zero.
    EXPECT_EQ(coprocess.finish(), 0);
    // The output has ended, so this returns without waiting out the 60 seconds.
    EXPECT_EQ(coprocess.readLine(patience), std::nullopt);
}

// A folder of input files, removed with its files at the end of the test.
class InputFilesTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so each gets a folder with a number of
    // its own.
    const std::filesystem::path dir = std::filesystem::temp_directory_path()
        / ("calc-eval-files-" + std::to_string(std::random_device()()));

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes `text` into the file `name` of the folder; returns its path as the shell takes it.
    std::string file(const std::string& name, const std::string& text)
    {
        // The temporary stream closes the file within this statement, before calc-eval is started
        // on it.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

TEST_F(InputFilesTest, ReadsTheFilesNamedInTurnAndNamesThemInErrors)
{
    const std::string first = file("first.tsv", "+\t1\t2\n+\t1\n/\t1\t0\n");
    const std::string second = file("second.tsv", "x\t1.5\t2"); // no line feed at its end
    const std::string missing = (dir / "missing.tsv").string();
    // "-" names standard input, here second in turn. The first file is named twice and must be
    // read from its start both times.
    const Outcome run = calcEval("--\t1\t4\n+\t1\t2\t3\n",
        "--separator . \"" + first + "\" - \"" + missing + "\" \"" + second + "\" \"" + first
            + "\"");
    // The missing file adds no line to the output, not even an empty one; 1 - 4 gives the -3 and
    // 1.5 x 2 the second file's 3.
    EXPECT_EQ(run.out,
        "3\n\nEZeroDivide: Floating point division by zero.\n" // the first file
        "-3\n\n" // standard input
        "3\n" // the second file
        "3\n\nEZeroDivide: Floating point division by zero.\n"); // the first file again
    const struct {
        std::string line;
        bool reasonFollows;
    } expectedErrors[] = {
        { "calc-eval: " + first + ": line 2: expected 3 tab-separated fields, got 2", false },
        { "calc-eval: -: line 2: expected 3 tab-separated fields, got 4", false },
        { "calc-eval: " + missing + ": ", true }, // the system's reason follows
        { "calc-eval: " + first + ": line 2: expected 3 tab-separated fields, got 2", false },
    };
    std::istringstream errors(run.err);
    std::string line;
    for (const auto& expected : expectedErrors) {
        ASSERT_TRUE(std::getline(errors, line)) << expected.line;
        if (expected.reasonFollows) {
            // Only the beginning is compared, because the wording of the reason differs between
            // systems; the next check demands that some reason follows.
            EXPECT_EQ(line.substr(0, expected.line.size()), expected.line);
            EXPECT_GT(line.size(), expected.line.size());
        } else {
            EXPECT_EQ(line, expected.line);
        }
    }
    // A fifth message would fail the test and be printed.
    EXPECT_FALSE(std::getline(errors, line)) << line;
    EXPECT_EQ(run.status, 2);
}

TEST_F(InputFilesTest, TakesOptionsBeforeTheFilesOnly)
{
    const std::string input = file("input.tsv", "x\t2,5\t4\n");
    EXPECT_EQ(calcEval("", "--separator , \"" + input + "\"").out, "10\n");
    // A bare "--" ends the options, and what follows is a file.
    EXPECT_EQ(calcEval("", "--separator , -- \"" + input + "\"").out, "10\n");
    // After a file, "--separator" is a file's name.
    const Outcome run = calcEval("", "\"" + input + "\" --separator ,");
    // That "2,5" is refused shows that the late option did not set the comma.
    EXPECT_EQ(run.out, "EConvertError: '2,5' is not a valid floating point value.\n");
    // rfind from position 0 finds the text only at the very start, so this is the first message;
    // "," is reported after it as a second file that cannot be read.
    EXPECT_EQ(run.err.rfind("calc-eval: --separator: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("\ncalc-eval: ,: "), std::string::npos) << run.err;
    EXPECT_EQ(run.status, 2);
}

// Three lines typed with "," and with ".", and their answers with either separator in force.
const std::string separatorInput = "x\t2,5\t4\nx\t2.5\t4\n+\t0,25\t0\n";
// With the comma, 2,5 x 4 gives 10, "2.5" is refused, and 0,25 + 0 comes back as "0,25": the
// separator is used for reading and for writing.
const std::string commaAnswers
    = "10\nEConvertError: '2.5' is not a valid floating point value.\n0,25\n";
// With the point the first and the third line are refused, and 2.5 x 4 gives 10.
const std::string pointAnswers = "EConvertError: '2,5' is not a valid floating point value.\n10\n"
                                 "EConvertError: '0,25' is not a valid floating point value.\n";

TEST(CalcEvalTest, TakesTheSeparatorFromTheOption)
{
    EXPECT_EQ(calcEval(separatorInput, "--separator ,").out, commaAnswers);
    EXPECT_EQ(calcEval(separatorInput, "--separator .").out, pointAnswers);
}

#ifdef _WIN32
// Sets the user's decimal separator as the regional settings of Windows' control panel do, and
// puts the user's settings back afterwards.
class RegionalSettingsTest : public ::testing::Test {
protected:
    // Saved before anything is changed. If the export fails, the assertion keeps the test's body
    // from running, so no setting is changed without a copy. The /y overwrites a file left by an
    // earlier run.
    void SetUp() override { ASSERT_EQ(reg(L"export \"" + key + L"\" \"" + saved() + L"\" /y"), 0); }
    void TearDown() override { EXPECT_EQ(reg(L"import \"" + saved() + L"\""), 0); }

    static void setDecimalSeparator(const std::wstring& separator)
    {
        ASSERT_EQ(reg(L"add \"" + key + L"\" /v sDecimal /d \"" + separator + L"\" /f"), 0);
    }

private:
    inline static const std::wstring key = L"HKCU\\Control Panel\\International";

    // reg ends with 0 on success, which is what the callers check.
    static int reg(const std::wstring& arguments) { return runQuietly(L"reg " + arguments); }
    static std::wstring saved()
    {
        return (std::filesystem::temp_directory_path() / "calc-eval-test-international.reg")
            .wstring();
    }
};

TEST_F(RegionalSettingsTest, TakesTheFirstCharacterOfTheUsersDecimalSeparator)
{
    setDecimalSeparator(L",");
    EXPECT_EQ(calcEval(separatorInput, "").out, commaAnswers);
    setDecimalSeparator(L".");
    EXPECT_EQ(calcEval(separatorInput, "").out, pointAnswers);
    // Of the two characters only the comma counts, so the answers are those of the first case.
    setDecimalSeparator(L",.");
    EXPECT_EQ(calcEval(separatorInput, "").out, commaAnswers);
    setDecimalSeparator(L"\u066B"); // the Arabic decimal separator
    EXPECT_EQ(calcEval("x\t2٫5\t4\n", "").out, "10\n");
    // A separator that would make numbers ambiguous gives way to the point.
    setDecimalSeparator(L"5");
    EXPECT_EQ(calcEval(separatorInput, "").out, pointAnswers);
    // The option wins over the registry, where the unusable "5" still stands.
    EXPECT_EQ(calcEval(separatorInput, "--separator ,").out, commaAnswers);
}
#else
TEST(CalcEvalTest, TakesTheSeparatorFromTheLocaleVariables)
{
    // calcEval removes LANG, LC_NUMERIC and LC_ALL before adding these assignments, so each case
    // depends on what it names.
    EXPECT_EQ(calcEval(separatorInput, "", "LANG=ru_RU.UTF-8").out, commaAnswers);
    // LC_NUMERIC goes before LANG: the German comma wins over the American point.
    EXPECT_EQ(
        calcEval(separatorInput, "", "LC_NUMERIC=de_DE.UTF-8 LANG=en_US.UTF-8").out, commaAnswers);
    // LC_ALL goes before LC_NUMERIC, so here the British point wins.
    EXPECT_EQ(calcEval(separatorInput, "", "LC_ALL=en_GB.UTF-8 LC_NUMERIC=de_DE.UTF-8").out,
        pointAnswers);
    // An empty LC_ALL counts as not set, and the German setting behind it applies.
    EXPECT_EQ(calcEval(separatorInput, "", "LC_ALL= LC_NUMERIC=de_DE.UTF-8").out, commaAnswers);
    // With none of the variables set the separator is the point.
    EXPECT_EQ(calcEval(separatorInput, "").out, pointAnswers);
    EXPECT_EQ(calcEval("x\t2٫5\t4\n", "", "LANG=ps_AF.UTF-8").out, "10\n");
}
#endif

#ifndef _WIN32
TEST(CalcEvalTest, FailsWhenItsAnswersCannotBeWritten)
{
    // /dev/full refuses every write, as a full disk does: the answers are lost, and said to be.
    const int waitStatus = std::system(("printf '+\\t1\\t2\\n' | " CALC_EVAL_EMULATOR " '"
        + std::filesystem::absolute(CALC_EVAL_PATH).string()
        + "' --separator . >/dev/full 2>/dev/null")
                                           .c_str());
    ASSERT_TRUE(WIFEXITED(waitStatus));
    EXPECT_EQ(WEXITSTATUS(waitStatus), 2);
}
#endif

TEST(CalcEvalTest, RejectsABadCommandLine)
{
    // A missing value, two characters, a digit and an unknown option. The input line is a good
    // one, so the empty output shows that nothing is calculated after a bad option.
    for (const std::string arguments :
        { "--separator", "--separator ,,", "--separator 5", "--frob" }) {
        const Outcome run = calcEval("+\t1\t2\n", arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err, "") << arguments;
    }
    const Outcome help = calcEval("", "--help");
    // Help that was asked for is no error: it goes to standard output with status 0.
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: calc-eval"), std::string::npos);
    EXPECT_NE(help.out.find("--version"), std::string::npos);
}

TEST(CalcEvalTest, PrintsTheVersionOfTheBuild)
{
    const Outcome run = calcEval("+\t1\t2\n", "--version");
    // The product that calc-eval belongs to, by name, beside the build's version.
    EXPECT_EQ(run.out, "calc-eval (Duocalc) " CALC_VERSION "\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    // Followed by another option, even a valid one, --version is refused.
    EXPECT_EQ(calcEval("", "--version --separator ,").status, 2);
}

} // namespace
