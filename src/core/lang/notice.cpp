/*
 * Builds notices piece by piece and turns them into text only when they are shown. A message piece
 * is translated by its id and its %n placeholders filled, a verbatim piece is copied, and the
 * pieces are joined with nothing between them.
 */
#include "lang/notice.h"

#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/translate.h"

CNotice& CNotice::message(std::string_view id, std::vector<std::string> values) {
    m_pieces.push_back({std::string(id), std::move(values), false});
    return *this;
}

CNotice& CNotice::verbatim(std::string text) {
    m_pieces.push_back({std::move(text), {}, true});
    return *this;
}

CNotice& CNotice::append(const CNotice& other) {
    m_pieces.insert(m_pieces.end(), other.m_pieces.begin(), other.m_pieces.end());
    return *this;
}

std::string raisedMessageId(const IError* e) {
    return e ? e->describe() : std::string(msg::kCriticalError);
}

namespace {

// translate maps a message id to its text in one language, so noticeText and noticeTextIn differ
// only in which language they ask for.
template <class F>
std::string piecesText(const CNotice& notice, F&& translate) {
    std::string text;
    for (const CNotice::SPiece& p : notice.pieces()) {
        if (p.verbatim) {
            text += p.text;
            continue;
        }
        text += filledText(translate(p.text), p.values);
    }
    return text;
}

}  // namespace

std::string noticeText(const CNotice& notice) {
    return piecesText(notice, [](const std::string& id) { return translateMessage(id); });
}

std::string noticeTextIn(int language, const CNotice& notice) {
    return piecesText(notice, [language](const std::string& id) { return translateMessageIn(language, id); });
}
