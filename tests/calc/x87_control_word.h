#pragma once

// The x87 control word (precision, rounding and exception masks), where the x87 is there to set:
// for tests that leave it in another mode before a calculation.
#include "calc/processor.h"

#if CALC_X87_CONTROL

inline unsigned short x87ControlWord()
{
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void setX87ControlWord(unsigned short word)
{
    __asm__ volatile("fldcw %0" : : "m"(word));
}

#endif
