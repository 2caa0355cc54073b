#pragma once

// What the processor, the compiler and the libraries give the calculation, named once here. Every
// other file tests these names, never an architecture, compiler or library macro of its own. Each
// name is 1 where the fact holds and 0 where it does not.

#include <cfloat>
#include <version> // the C++ library's own macros, and through them the C library's

// long double is the x87 80-bit format: a 64-bit significand and a 15-bit exponent.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#define CALC_LONG_DOUBLE_IS_X87 1
#else
#define CALC_LONG_DOUBLE_IS_X87 0
#endif

// long double holds every value of the x87 format exactly: it is that format, or one with at least
// its significand, its range and its subnormals (IEEE quad). Not where it is double (32-bit ARM)
// or IBM's double-double (POWER), whose range is double's.
#if LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384 && LDBL_MIN_EXP - LDBL_MANT_DIG <= -16445
#define CALC_LONG_DOUBLE_HOLDS_X87 1
#else
#define CALC_LONG_DOUBLE_HOLDS_X87 0
#endif

// The processor has the x87 unit (x86, 32 or 64 bits), and the compiler takes GNU inline
// assembly to read and set its control word.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define CALC_X87_CONTROL 1
#else
#define CALC_X87_CONTROL 0
#endif

// Besides the x87, the SSE unit computes floating point, with a control register of its own.
#if CALC_X87_CONTROL && defined(__SSE__)
#define CALC_SSE_CONTROL 1
#else
#define CALC_SSE_CONTROL 0
#endif

// Arithmetic on double is carried out in double: no wider register holds an intermediate value
// (on the 32-bit x87 without SSE, doubles live in 80-bit registers until stored).
#if FLT_EVAL_METHOD == 0
#define CALC_DOUBLE_EVALUATES_AS_DOUBLE 1
#else
#define CALC_DOUBLE_EVALUATES_AS_DOUBLE 0
#endif

// std::from_chars reads long double exactly, at its full precision and range: libstdc++ on the
// GNU C library, which hands it to the C library's exact conversion. (With MinGW-w64 the same
// libstdc++ reads long double at double precision and range; elsewhere nothing has been shown
// exact.)
#if defined(__GLIBCXX__) && defined(__GLIBC__)
#define CALC_FROM_CHARS_LONG_DOUBLE_EXACT 1
#else
#define CALC_FROM_CHARS_LONG_DOUBLE_EXACT 0
#endif
