#pragma once
// The text table class of every window: CSettingsTexts, CPasswdDlgTexts ...
// Each fills itself from the catalogue when constructed; the window derives
// from it (or holds one) and calls applyTexts with itself after a language
// change. The control ids are in controlids.h.

#include "errors/caught.h"
#include "lang/controlids.h"
#include "lang/multilang.h"

#define Q385_KIND_BASE_Menu CMultiLangMenu
#define Q385_KIND_BASE_Wnd CMultiLangWnd
#define Q385_KIND_BASE_DlgWnd CMultiLangDlgWnd

#define Q385_TABLE_BEGIN(table, kind)                                          \
    class C##table##Texts : public Q385_KIND_BASE_##kind {                     \
    public:                                                                    \
        static constexpr ETextTable kTable = ETextTable::table;                \
        C##table##Texts() { C##table##Texts::fillTexts(); }                    \
                                                                               \
    protected:                                                                 \
        void fillTexts() override { fillFromCatalogue(ETextTable::table); }    \
    };
#define Q385_CONTROL(table, name, id, text)
#define Q385_TABLE_END(table)
#include "lang/controls.def"
#undef Q385_TABLE_BEGIN
#undef Q385_CONTROL
#undef Q385_TABLE_END

#undef Q385_KIND_BASE_Menu
#undef Q385_KIND_BASE_Wnd
#undef Q385_KIND_BASE_DlgWnd

// A window control's text in the current language; the Polish one where the
// language lacks it.
template <class TTexts>
std::string controlText(int32_t id, std::string_view polish) {
    auto r = catchError([&] {
        TTexts texts;
        return texts.text(id);
    });
    if (!r)
        logCaughtError("control text", r.error().get());
    return r.value_or(std::string(polish));
}
