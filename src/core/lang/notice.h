#pragma once
// What the core has to say to the user, not yet in words. A notice is a row of
// pieces: message ids (the Polish keys of messages.def, "%1", "%2"... filled
// with their values) and verbatim text (paths, port names, numbers, a line
// break), with the icon of its box. The core hands notices to the face (the
// UI host's tell/ask, or in a result); the face puts them into its language
// with noticeText() when it shows them.

#include <string>
#include <string_view>
#include <vector>

class IError;

enum class EMsgIcon { None, Information, Warning, Error, Question };

class CNotice {
public:
    struct SPiece {
        std::string text;                 // a message id, or verbatim text
        std::vector<std::string> values;  // the %1, %2... of a message
        bool verbatim = false;
    };

    CNotice() = default;
    explicit CNotice(EMsgIcon icon) : m_icon(icon) {}
    // A notice of one message.
    CNotice(std::string_view id, EMsgIcon icon) : m_icon(icon) { message(id); }

    // Appends a message (translated at the face), its %n filled with values.
    CNotice& message(std::string_view id, std::vector<std::string> values = {});
    // Appends text shown as it is.
    CNotice& verbatim(std::string text);
    // Appends every piece of another notice.
    CNotice& append(const CNotice& other);

    EMsgIcon icon() const { return m_icon; }
    void setIcon(EMsgIcon icon) { m_icon = icon; }
    bool empty() const { return m_pieces.empty(); }
    const std::vector<SPiece>& pieces() const { return m_pieces; }

private:
    EMsgIcon m_icon = EMsgIcon::None;
    std::vector<SPiece> m_pieces;
};

// The message id of a caught error object: its code text (IError::describe),
// "Błąd krytyczny." when the raise carried no object.
std::string raisedMessageId(const IError* e);

// The notice in the current language, as the user reads it.
std::string noticeText(const CNotice& notice);
// The notice in the given language (lang/language.h).
std::string noticeTextIn(int language, const CNotice& notice);
