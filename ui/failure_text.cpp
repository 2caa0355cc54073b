/*
 * Rethrows the captured exception so that the catch clauses sort it by type; `failure` must not be
 * null, as std::rethrow_exception requires.
 */
#include "ui/failure_text.h"

#include "calc/errors.h"

namespace ui {

std::string failureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const calc::Exception& calculationFailure) {
        return calc::errorBoxText(calculationFailure.message());
    } catch (const std::exception& otherFailure) {
        return calc::errorBoxText(otherFailure.what());
    } catch (...) {
    }
    return calc::errorBoxText("Unknown failure");
}

} // namespace ui
