#pragma once
// Catches the error object raised by a piece of work, so a test can look at it.

#include <memory>
#include <utility>

#include "errors/ierror.h"

// The error object raised by f (owned by the result), or null when f returned
// normally. A raised null pointer is turned into a CRunTime with code 6 so the
// test sees that something was raised.
template <class F>
std::unique_ptr<IError> raisedError(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (IError* e) {
        if (!e)
            return std::make_unique<CRunTime>(6, "null error object", 0, "test");
        return std::unique_ptr<IError>(e);
    }
    return nullptr;
}
