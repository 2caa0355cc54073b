#pragma once

#include <string>
#include <string_view>

namespace calc {

// The four operations of the calculator, one per button.
enum class Operation { Add, Subtract, Multiply, Divide };

// Runs one operation on the texts of the two operand fields with the process-wide decimal
// separator, in the calculator's six steps: parse the first text and store it as FirstNumber,
// parse the second and store it as SecondNumber, compute at extended precision and store the
// result, rounded to double, as Answer, then give Answer as display text.
// Throws, at the first failure in that order, EConvertError (a text is not a number), EOverflow
// (an operand or the result beyond the double range), EZeroDivide (non-zero divided by zero) or
// EInvalidOp (zero divided by zero); the values stored before the failure stay stored.
std::string calculate(Operation operation, std::string_view firstText, std::string_view secondText);

// The numbers of the latest operation, shared by the whole process, zero at start. Each holds
// what the latest operation that got as far as its step stored.
extern double FirstNumber;
extern double SecondNumber;
extern double Answer;

} // namespace calc
