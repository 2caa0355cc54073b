/*
 * Turns a thrown object into display text by rethrowing it to sort it by type, then adds the
 * ending its last byte calls for.
 */
#include "common/failure_text.h"

#include "calc/errors.h"

namespace common {

std::string errorBoxText(std::string_view message)
{
    return std::string(message) += errorBoxEnding(message);
}

std::string_view errorBoxEnding(std::string_view message) noexcept
{
    // Unsigned, bytes from 0x80 up sort after "."; "!" sorts before it and gets none.
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.' ? "." : "";
}

std::string failureText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const calc::Exception& calculationFailure) {
        return errorBoxText(calculationFailure.message());
    } catch (const std::exception& otherFailure) {
        return errorBoxText(otherFailure.what());
    } catch (...) {
    }
    return errorBoxText("Unknown failure");
}

} // namespace common
