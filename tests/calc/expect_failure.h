/*
 * Runs an action and reports a test failure unless it throws the wanted class with the wanted
 * message. Another calculator exception is reported with its class and text, and anything else
 * passes through to the caller.
 */
#pragma once

#include "calc/errors.h"

#include <gtest/gtest.h>
#include <string>

// Checks that `action` throws exactly the failure class `Failure` with `message`.
template <typename Failure, typename Action>
void expectFailure(Action&& action, const std::string& message)
{
    try {
        action();
        ADD_FAILURE() << "expected " << typeid(Failure).name() << ", nothing was thrown";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), message);
    } catch (const calc::Exception& other) {
        ADD_FAILURE() << "expected " << typeid(Failure).name() << ", got " << other.className()
                      << ": " << other.what();
    }
}
