#pragma once
// Text tables of the windows. A table maps a control id to its text in each
// language; a window's table class (texttables.h) fills it from the catalogue
// and hands the texts to the window through the small interfaces below, which
// the Qt windows implement.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "errors/ierror.h"
#include "lang/controlids.h"

// A window whose controls show texts: the texts of a table are set on it by id.
class ILangWindow {
public:
    virtual ~ILangWindow() = default;
    virtual bool hasChild(int32_t id) const = 0;
    virtual void setChildText(int32_t id, const std::string& text) = 0;
    virtual void setCaption(const std::string& text) = 0;
    virtual void redraw() {}
};

// A menu bar: top-level menus by position, their items by position with
// command ids (an id of 0 or less is a separator or a submenu).
class ILangMenu {
public:
    virtual ~ILangMenu() = default;
    virtual int menuCount() const = 0;
    virtual void setMenuText(int position, const std::string& text) = 0;
    virtual int itemCount(int position) const = 0;
    virtual int32_t itemId(int position, int item) const = 0;
    virtual void setItemText(int position, int item, const std::string& text) = 0;
    virtual void redrawMenuBar() {}
};

class CMultiLangText : public IErrorHelper<CLangError> {
public:
    ~CMultiLangText() override = default;

    // The text of an id in the current language (UTF-8). Raises CLangError 5
    // when the current language is not supported and 6 when the id is not in
    // the table or has no text in the current language. Portuguese and Chinese
    // come from their language file, keyed by the id's Polish text.
    virtual std::string text(int32_t id) const;

    bool hasId(int32_t id) const { return m_texts.count(id) != 0; }
    // The ids of the table in ascending order.
    std::vector<int32_t> ids() const;

protected:
    CMultiLangText() = default;
    // Fills the table; every table class overrides it and calls it from its
    // constructor.
    virtual void fillTexts() {}

    // id -> (language number, text) pairs.
    std::map<int32_t, std::vector<std::pair<int, std::string>>> m_texts;
};

class CMultiLangRes : public CMultiLangText {
public:
    // Stores the texts of one id in the order Polish, English, Russian,
    // Italian, German, Thai, Turkish, Spanish, Portuguese; an empty text is no
    // text for that language.
    void addText(int32_t id, const std::array<std::string_view, 9>& texts);

protected:
    // Takes every control of a catalogue table with its texts in the table
    // languages.
    void fillFromCatalogue(ETextTable table);
};

class CMultiLangWnd : public CMultiLangRes {
public:
    // For every id of the table in ascending order that the window has as a
    // child, sets the child's text; then redraws the window.
    virtual void applyTexts(ILangWindow& window) const;
};

class CMultiLangDlgWnd : public CMultiLangWnd {
public:
    // As for a window, then the dialog caption is set to text(-1).
    void applyTexts(ILangWindow& window) const override;
};

class CMultiLangMenu : public CMultiLangRes {
public:
    // Top-level menu i gets text(i); every item with a command id above 0
    // gets text(id); separators stay. Then the menu bar is redrawn.
    virtual void applyTexts(ILangMenu& menu) const;
};
