// The core's speed beside the C library's: parse beside strtold, display beside snprintf with
// "%.15Lg", a whole operation beside the same work done with both, and a field of a million digits.
// Each benchmark goes once through a spread of typical operands; "per_item" is the time of one.

#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/operations.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// What users type: small integers, decimals, long answers typed back, exponents.
constexpr std::array<const char*, 12> typedTexts
    = { "2", "-153", "2.5", "0.1", "1024.75", "0.333333333333333", "-153.00025996220654",
          "123456789012345", "6.66666666666667E19", "1e-5", "-2.5E-7", "1.7976931348623157e308" };

// What the calculator shows: answers of typical operations, every layout.
constexpr std::array<double, 12> answers = { 5, -1, 10, 1.0 / 3, 2.0 / 3, 0.1 + 0.2, 1e-5,
    999999999999999, 1e15, 1.5e20, 2e20 / 3, -2.5e-7 };

struct Operands {
    calc::Operation operation;
    const char* first;
    const char* second;
};

constexpr std::array<Operands, 8> operations = { { { calc::Operation::Add, "2", "3" },
    { calc::Operation::Subtract, "2", "3" }, { calc::Operation::Multiply, "2.5", "4" },
    { calc::Operation::Divide, "1", "3" }, { calc::Operation::Add, "0.1", "0.2" },
    { calc::Operation::Multiply, "-153.00025996220654", "1024.75" },
    { calc::Operation::Divide, "6.66666666666667E19", "-2.5E-7" },
    { calc::Operation::Subtract, "123456789012345", "0.333333333333333" } } };

void countItems(benchmark::State& state, std::size_t perIteration)
{
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(perIteration),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Parse(benchmark::State& state)
{
    const calc::DecimalSeparator point;
    for (auto _ : state)
        for (const char* text : typedTexts)
            benchmark::DoNotOptimize(calc::parseNumber(text, point));
    countItems(state, typedTexts.size());
}
BENCHMARK(BM_Parse);

void BM_ParseBaselineStrtold(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : typedTexts)
            benchmark::DoNotOptimize(std::strtold(text, nullptr));
    countItems(state, typedTexts.size());
}
BENCHMARK(BM_ParseBaselineStrtold);

void BM_Display(benchmark::State& state)
{
    const calc::DecimalSeparator point;
    for (auto _ : state)
        for (const double answer : answers)
            benchmark::DoNotOptimize(calc::displayNumber(answer, point));
    countItems(state, answers.size());
}
BENCHMARK(BM_Display);

void BM_DisplayBaselineSnprintf(benchmark::State& state)
{
    std::array<char, 64> text {};
    for (auto _ : state)
        for (const double answer : answers) {
            std::snprintf(text.data(), text.size(), "%.15Lg", static_cast<long double>(answer));
            benchmark::DoNotOptimize(text.data());
        }
    countItems(state, answers.size());
}
BENCHMARK(BM_DisplayBaselineSnprintf);

void BM_Operation(benchmark::State& state)
{
    for (auto _ : state)
        for (const Operands& o : operations)
            benchmark::DoNotOptimize(calc::calculate(o.operation, o.first, o.second));
    countItems(state, operations.size());
}
BENCHMARK(BM_Operation);

// The same work by the C library: strtold twice, the arithmetic, and snprintf.
void BM_OperationBaselineCLibrary(benchmark::State& state)
{
    std::array<char, 64> text {};
    for (auto _ : state)
        for (const Operands& o : operations) {
            const auto first = static_cast<double>(std::strtold(o.first, nullptr));
            const auto second = static_cast<double>(std::strtold(o.second, nullptr));
            const long double a = first;
            const long double b = second;
            long double result = 0;
            switch (o.operation) {
            case calc::Operation::Add:
                result = a + b;
                break;
            case calc::Operation::Subtract:
                result = a - b;
                break;
            case calc::Operation::Multiply:
                result = a * b;
                break;
            case calc::Operation::Divide:
                result = a / b;
                break;
            }
            std::snprintf(text.data(), text.size(), "%.15Lg",
                static_cast<long double>(static_cast<double>(result)));
            benchmark::DoNotOptimize(text.data());
        }
    countItems(state, operations.size());
}
BENCHMARK(BM_OperationBaselineCLibrary);

// A field of a million digits pasted in, as an operand of a whole operation: as a fraction it is
// a number, as an integer it lies beyond the extended range and is rejected.
std::string millionDigits(std::string_view before)
{
    std::string text(before);
    for (int i = 0; i < 1'000'000; ++i)
        text += static_cast<char>('1' + i % 9);
    return text;
}

void BM_OperationMillionDigitFraction(benchmark::State& state)
{
    const std::string field = millionDigits("0.");
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::calculate(calc::Operation::Add, field, "1"));
}
BENCHMARK(BM_OperationMillionDigitFraction)->Unit(benchmark::kMillisecond);

void BM_OperationMillionDigitInteger(benchmark::State& state)
{
    const std::string field = millionDigits("");
    for (auto _ : state) {
        try {
            calc::calculate(calc::Operation::Add, field, "1");
        } catch (const calc::EConvertError& failure) {
            benchmark::DoNotOptimize(failure.message().data());
        }
    }
}
BENCHMARK(BM_OperationMillionDigitInteger)->Unit(benchmark::kMillisecond);

void BM_ParseMillionDigitBaselineStrtold(benchmark::State& state)
{
    const std::string field = millionDigits("0.");
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(field.c_str(), nullptr));
}
BENCHMARK(BM_ParseMillionDigitBaselineStrtold)->Unit(benchmark::kMillisecond);

} // namespace
