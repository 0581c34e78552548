/*
 * Runs one piece of user-started work and turns whatever it raises into a single notice told to
 * the host.
 */
#include "platform/uiwork.h"

#include <optional>

#include "errors/caught.h"
#include "lang/messages.h"
#include "platform/uihost.h"

bool runUiWork(IUiHost& host, const std::function<void()>& work) {
    std::optional<CNotice> failure;
    try {
        if (auto r = catchError(work); !r)
            failure = CNotice(raisedMessageId(r.error().get()), EMsgIcon::None);
    } catch (...) {
        // Any other exception becomes the critical-error notice, so nothing escapes to the caller.
        failure = CNotice(msg::kCriticalError, EMsgIcon::None);
    }
    if (!failure)
        return true;
    host.tell(*failure);
    return false;
}
