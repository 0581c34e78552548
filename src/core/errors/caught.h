#pragma once
// The one place where a raised error object (`throw new CRSError(...)`, see
// ierror.h) is caught. The boundaries that raise them (the serial port, the
// thread library, the text tables, the link) stay as they are; everything above
// them runs the raising work through catchError() and gets the object back
// owned, so that nobody deletes one by hand:
//
//   if (auto r = catchError([&] { port.open(ports, n); }); !r)
//       return CNotice(raisedMessageId(r.error().get()), EMsgIcon::None);
//
// Exceptions of other types pass through untouched.

#include <memory>
#include <type_traits>
#include <utility>

#include "errors/expected.h"
#include "errors/ierror.h"

// A caught error object. Null when the raise carried no object (it could not
// be allocated: see IErrorHelper).
using TRaised = std::unique_ptr<IError>;

// Runs work(); its value when it returns, the error object when it raises one.
template <class F>
auto catchError(F&& work) -> CExpected<std::invoke_result_t<F&&>, TRaised> {
    using R = std::invoke_result_t<F&&>;
    try {
        if constexpr (std::is_void_v<R>) {
            std::forward<F>(work)();
            return {};
        } else {
            return std::forward<F>(work)();
        }
    } catch (IError* e) {
        return unexpected(TRaised(e));
    }
}

// Runs work() where nobody is there to tell (a background thread, a port
// closed on the way out, a text with a fallback): an error object it raises
// is logged (logCaughtError, level info) and dropped. True when work returned.
template <class F>
bool runLogged(const char* where, F&& work) {
    auto r = catchError([&] { std::forward<F>(work)(); });
    if (!r)
        logCaughtError(where, r.error().get());
    return r.has_value();
}
