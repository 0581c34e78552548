#include "platform/uiwork.h"

#include "errors/ierror.h"
#include "lang/translate.h"
#include "platform/uihost.h"

bool runUiWork(IUiHost& host, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (IError* e) {
        if (!e) {
            // The error object itself could not be allocated: nothing to describe.
            host.messageBox(translateMessage("Błąd krytyczny."), EMsgIcon::None);
            return false;
        }
        std::string text = translateMessage(e->describe());
        delete e;
        host.messageBox(text, EMsgIcon::None);
        return false;
    } catch (...) {
        host.messageBox(translateMessage("Błąd krytyczny."), EMsgIcon::None);
        return false;
    }
}
