/*
 * Gives each text of one menu a distinct access key, and reads the key back out of a marked text.
 * withMnemonics walks the texts in order with one shared set of folded keys, so an earlier text
 * wins a letter over a later one. Each text tries its own letters first, with word starts before
 * the rest. Failing that, it takes an ASCII key from its hint, then the first free of A..Z and
 * 0..9, and that key is appended in brackets. Folding makes upper and lower case one key, and
 * escaping doubles a literal ampersand so that mnemonicOf steps over it.
 */
#include "screens/menumnemonics.h"

#include <set>

#include "lang/utf.h"

namespace {

// Letters that have a key of their own on the keyboards of the window's
// languages: Latin (with its accented letters), Greek, Cyrillic, and digits.
bool isKeyLetter(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    // The Latin-1 and Latin Extended block counts as letters, except the multiplication and
    // division signs that sit inside it.
    if (c >= 0x00C0 && c <= 0x024F)
        return c != 0x00D7 && c != 0x00F7;
    return (c >= 0x0386 && c <= 0x03FF) || (c >= 0x0400 && c <= 0x04FF);
}

// Upper and lower case as one key.
char32_t folded(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return c + 0x20;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7)
        return c + 0x20;
    // In these runs capital and small letters alternate with the capital on the even code, so
    // setting the low bit gives the small form. In the next runs the capital is odd and moves up
    // by one.
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177))
        return c | 1;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E))
        return (c & 1) ? c + 1 : c;
    if (c >= 0x0391 && c <= 0x03AB)
        return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F)
        return c + 0x20;
    // These Cyrillic capitals have their small forms 0x50 higher, unlike the main alphabet, which
    // is 0x20 higher.
    if (c >= 0x0400 && c <= 0x040F)
        return c + 0x50;
    return c;
}

bool startsWord(const std::u16string& s, size_t i) {
    return i == 0 || !isKeyLetter(s[i - 1]);
}

// Positions of key letters: the first letters of words, then the others.
std::vector<size_t> candidates(const std::u16string& s) {
    std::vector<size_t> first, rest;
    for (size_t i = 0; i < s.size(); ++i)
        if (isKeyLetter(s[i]))
            (startsWord(s, i) ? first : rest).push_back(i);
    // Word starts are tried before inner letters: for "Save As" the order is S, A, then a, v, e,
    // s.
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

std::u16string escaped(const std::u16string& s) {
    std::u16string out;
    for (char16_t c : s) {
        if (c == u'&')
            out += u'&';
        out += c;
    }
    return out;
}

}  // namespace

std::vector<std::string> withMnemonics(const std::vector<std::string>& texts, const std::vector<std::string>& hints) {
    std::set<char32_t> used;
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (size_t n = 0; n < texts.size(); ++n) {
        const std::u16string text = utf8ToUtf16(texts[n]);
        if (text.empty()) {
            out.emplace_back();
            continue;
        }
        bool done = false;
        for (size_t i : candidates(text)) {
            // insert reports false when the folded key is already taken, and the next candidate is
            // then tried. The & goes just before the chosen letter, and both halves are escaped
            // separately.
            if (used.insert(folded(text[i])).second) {
                out.push_back(utf16ToUtf8(escaped(text.substr(0, i)) + u'&' + escaped(text.substr(i))));
                done = true;
                break;
            }
        }
        if (done)
            continue;
        // A key from the hint, an ASCII letter or digit, shown in capitals.
        char16_t key = 0;
        if (n < hints.size()) {
            const std::u16string hint = utf8ToUtf16(hints[n]);
            for (size_t i : candidates(hint)) {
                const char16_t c = hint[i];
                // Only ASCII letters and digits from the hint are accepted, because the key is
                // appended in brackets and has to be typeable.
                if (c < 0x80 && used.insert(folded(c)).second) {
                    key = c;
                    break;
                }
            }
        }
        // The literal ends with its null terminator, which the !c check uses to stop. The loop
        // also stops at once when the hint already gave a key.
        for (const char16_t c : u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") {
            if (key || !c)
                break;
            if (used.insert(folded(c)).second)
                key = c;
        }
        // When every key is taken, the text is kept escaped and without any access key.
        if (!key) {
            out.push_back(utf16ToUtf8(escaped(text)));
            continue;
        }
        // A lower-case hint letter is shown as a capital, so a hint "open" gives "(&O)".
        if (key >= u'a' && key <= u'z')
            key = static_cast<char16_t>(key - 0x20);
        // Before a closing ellipsis, as such menus write it: "打开(&O)...".
        std::u16string body = text, tail;
        for (const std::u16string dots : {std::u16string(u"..."), std::u16string(u"\u2026")}) {
            // The size check leaves a text made only of dots whole. Both the three-dot form and
            // the single ellipsis character are moved behind the bracketed key.
            if (body.size() > dots.size() && body.compare(body.size() - dots.size(), dots.size(), dots) == 0) {
                tail = dots;
                body.resize(body.size() - dots.size());
                break;
            }
        }
        out.push_back(utf16ToUtf8(escaped(body) + u"(&" + key + u')' + tail));
    }
    return out;
}

char32_t mnemonicOf(std::string_view text) {
    const std::u16string s = utf8ToUtf16(text);
    // A doubled && is a literal ampersand and is skipped. A trailing & has nothing after it, and
    // the loop bound means it names no key.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != u'&')
            continue;
        if (s[i + 1] == u'&') {
            ++i;
            continue;
        }
        return folded(s[i + 1]);
    }
    return 0;
}
