/*
 * Reads and writes gettext PO catalogues through libgettextpo and measures them against the
 * program's texts, which are compiled in from messages.def and controls.def and exposed in a fixed
 * order by catalogueKeys. Library problems go to a thread-local handler that collects them as text
 * and longjmps out on a fatal one, so every read and write runs inside guardedRead or
 * guardedWrite. Everything after that walks catalogueKeys and looks entries up by their exact
 * context and Polish text through SCatalogue::find and usableTranslation. checkCatalogue reports
 * gaps and conflicts, tableSource emits C++ tables, languageFileRows builds language-file rows,
 * and updatedCatalogue regenerates a catalogue while keeping existing translations.
 */
#include "langcatalogue.h"

#include <gettext-po.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------------------
// libgettextpo's error handler: problems are collected as text; after a fatal
// one the library must not be returned to, so the handler jumps back to the
// call that started it (only plain C frames lie in between).

struct SPoErrors {
    std::string text;  // errors only: warnings (such as on the \r that some
                       // texts hold on purpose) are not the catalogue's fault
    std::jmp_buf fatal;
};
// Points at the running guarded call's record and is null otherwise, so a handler call outside a
// guarded call records nothing and never jumps.
thread_local SPoErrors* t_errors = nullptr;

// Builds "file:line: text\n", for example "de.po", 12, "bad" gives "de.po:12: bad\n". A line
// number of (size_t)-1 is left out, and warnings are dropped entirely.
void noteProblem(int severity, const char* filename, size_t lineno, const char* text) {
    if (t_errors && severity != PO_SEVERITY_WARNING) {
        std::string& out = t_errors->text;
        if (filename) {
            out += filename;
            if (lineno != static_cast<size_t>(-1))
                out += ":" + std::to_string(lineno);
            out += ": ";
        }
        out += text ? text : "?";
        // Ends each problem with exactly one newline, so library texts that already end in '\n'
        // are not doubled.
        if (out.empty() || out.back() != '\n')
            out += '\n';
    }
}

// After recording, a fatal problem jumps back to the setjmp of the guarded call that set t_errors,
// and the library call is never resumed.
void onXError(int severity, po_message_t, const char* filename, size_t lineno, size_t, int,
              const char* text) {
    noteProblem(severity, filename, lineno, text);
    if (severity == PO_SEVERITY_FATAL_ERROR && t_errors)
        std::longjmp(t_errors->fatal, 1);
}

void onXError2(int severity, po_message_t, const char* filename1, size_t lineno1, size_t, int,
               const char* text1, po_message_t, const char* filename2, size_t lineno2, size_t,
               int, const char* text2) {
    // The first location is recorded as a plain error so that no jump happens there. The jump, if
    // any, comes only after the second location is also recorded with the original severity.
    noteProblem(severity == PO_SEVERITY_FATAL_ERROR ? PO_SEVERITY_ERROR : severity, filename1,
                lineno1, text1);
    onXError(severity, nullptr, filename2, lineno2, 0, 0, text2);
}

// The library calls these two callbacks for single-location and two-location problems
// respectively.
const po_xerror_handler kHandler = {onXError, onXError2};

// Each runs one library call under the handler; null (or false) after a fatal
// problem. No C++ object with a destructor lives in these frames.
po_file_t guardedRead(const char* path, SPoErrors& errors) {
    // t_errors is set before setjmp and cleared on both the normal and the jumped path. After a
    // jump, file keeps its nullptr because the assignment never completed.
    t_errors = &errors;
    po_file_t file = nullptr;
    if (setjmp(errors.fatal) == 0)
        file = po_file_read(path, &kHandler);
    t_errors = nullptr;
    return file;
}

// Mirrors guardedRead, and ok stays false if the write jumped out.
bool guardedWrite(po_file_t file, const char* path, SPoErrors& errors) {
    t_errors = &errors;
    bool ok = false;
    if (setjmp(errors.fatal) == 0)
        ok = po_file_write(file, path, &kHandler) != nullptr;
    t_errors = nullptr;
    return ok;
}

// Maps a null C string to "", so an absent msgctxt and an empty one look the same afterwards.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }

// ---------------------------------------------------------------------------

struct SControlName {
    std::string_view table;
    std::string_view name;
    std::string_view polish;
};

// X-macro expansion of controls.def: each control row gives its table and name as stringized
// identifiers plus its Polish text, the id is ignored, and table begin and end rows expand to
// nothing.
constexpr SControlName kControls[] = {
#define Q385_TABLE_BEGIN(table, kind)
#define Q385_CONTROL(table, name, id, text) {#table, #name, text},
#define Q385_TABLE_END(table)
#include "lang/controls.def"
#undef Q385_TABLE_BEGIN
#undef Q385_CONTROL
#undef Q385_TABLE_END
};

struct SMessageName {
    std::string_view name;
    std::string_view polish;
};

// Same expansion for messages.def, keeping each constant's name and its Polish text.
constexpr SMessageName kMessages[] = {
#define Q385_MSG(name, text) {#name, text},
#include "lang/messages.def"
#undef Q385_MSG
};

// For example, label "en: " with value "A\nB" gives the single line `en: A\nB` with a literal
// backslash, followed by a real newline.
std::string commentLine(std::string_view label, std::string_view value) {
    // A comment is one line: breaks inside the text are shown as \n.
    std::string line(label);
    for (char c : value) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line + "\n";
}

}  // namespace

// Linear search that needs both fields to match exactly, so an entry with a context never matches
// an empty context. The first match wins if there are duplicates.
const SCatalogueEntry* SCatalogue::find(std::string_view context, std::string_view polish) const {
    for (const SCatalogueEntry& e : entries)
        if (e.context == context && e.polish == polish)
            return &e;
    return nullptr;
}

// out is reset first. Any non-warning problem fails the read, even a non-fatal one, and the
// library's text replaces whatever *error held.
bool readCatalogue(const std::string& path, SCatalogue& out, std::string* error) {
    out = SCatalogue{};
    SPoErrors errors;
    po_file_t file = guardedRead(path.c_str(), errors);
    if (!file || !errors.text.empty()) {
        if (error)
            *error = !errors.text.empty() ? errors.text : "cannot read " + path + "\n";
        if (file)
            po_file_free(file);
        return false;
    }
    po_message_iterator_t it = po_message_iterator(file, nullptr);
    std::set<std::pair<std::string, std::string>> seen;
    bool ok = true;
    // Obsolete (#~) entries are skipped and never reach out.entries.
    while (po_message_t m = po_next_message(it)) {
        if (po_message_is_obsolete(m))
            continue;
        SCatalogueEntry e;
        const char* context = po_message_msgctxt(m);
        e.context = text(context);
        e.polish = text(po_message_msgid(m));
        // The header is the entry with no msgctxt and an empty msgid. An empty msgid that has a
        // context stays an ordinary entry.
        if (!context && e.polish.empty()) {
            out.header = text(po_message_msgstr(m));
            out.headerComments = text(po_message_comments(m));
            continue;
        }
        // Reading goes on so every plural entry is reported, but the result becomes false. Each
        // reason is appended to *error, and out still holds the other entries.
        if (po_message_msgid_plural(m)) {
            ok = false;
            if (error)
                *error += path + ": plural forms are not used: " + e.polish + "\n";
            continue;
        }
        e.translation = text(po_message_msgstr(m));
        e.comments = text(po_message_comments(m));
        e.extractedComments = text(po_message_extracted_comments(m));
        e.fuzzy = po_message_is_fuzzy(m) != 0;
        out.entries.push_back(std::move(e));
    }
    po_message_iterator_free(it);
    po_file_free(file);
    return ok;
}

// A fresh file is built with the header inserted first, followed by the entries in vector order.
// An empty context writes no msgctxt, so reading the file back gives the same empty context.
bool writeCatalogue(const std::string& path, const SCatalogue& catalogue, std::string* error) {
    po_file_t file = po_file_create();
    po_message_iterator_t it = po_message_iterator(file, nullptr);
    po_message_t header = po_message_create();
    po_message_set_msgid(header, "");
    po_message_set_msgstr(header, catalogue.header.c_str());
    po_message_set_comments(header, catalogue.headerComments.c_str());
    po_message_insert(it, header);
    for (const SCatalogueEntry& e : catalogue.entries) {
        po_message_t m = po_message_create();
        if (!e.context.empty())
            po_message_set_msgctxt(m, e.context.c_str());
        po_message_set_msgid(m, e.polish.c_str());
        po_message_set_msgstr(m, e.translation.c_str());
        po_message_set_comments(m, e.comments.c_str());
        po_message_set_extracted_comments(m, e.extractedComments.c_str());
        po_message_set_fuzzy(m, e.fuzzy ? 1 : 0);
        po_message_insert(it, m);
    }
    po_message_iterator_free(it);

    // Written beside the target and renamed over it only when complete.
    const std::string temporary = path + ".new";
    SPoErrors errors;
    const bool written = guardedWrite(file, temporary.c_str(), errors);
    po_file_free(file);
    std::error_code ec;
    // On failure the temporary is removed, and ec swallows any error from that removal.
    if (!written || !errors.text.empty()) {
        std::filesystem::remove(temporary, ec);
        if (error)
            *error = !errors.text.empty() ? errors.text : "cannot write " + temporary + "\n";
        return false;
    }
    // The rename replaces an existing target file.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        if (error)
            *error = "cannot replace " + path + ": " + ec.message() + "\n";
        return false;
    }
    return true;
}

// Built once on first use, with messages before controls. A message gets its name as context only
// when another message shares its Polish text: two messages with the same text both get their
// names, while a unique one gets "". Controls always get "Table/name", so they never clash with
// messages.
const std::vector<SCatalogueKey>& catalogueKeys() {
    static const std::vector<SCatalogueKey> keys = [] {
        std::vector<SCatalogueKey> r;
        std::map<std::string_view, int> uses;
        for (const SMessageName& m : kMessages)
            ++uses[m.polish];
        for (const SMessageName& m : kMessages) {
            SCatalogueKey k;
            k.polish = m.polish;
            k.name = m.name;
            if (uses[m.polish] > 1)
                k.context = std::string(m.name);
            r.push_back(std::move(k));
        }
        for (const SControlName& c : kControls) {
            SCatalogueKey k;
            k.control = true;
            k.polish = c.polish;
            k.name = c.name;
            k.table = c.table;
            k.context = std::string(c.table) + "/" + std::string(c.name);
            r.push_back(std::move(k));
        }
        return r;
    }();
    return keys;
}

std::optional<std::string> usableTranslation(const SCatalogue& catalogue, const SCatalogueKey& key) {
    const SCatalogueEntry* e = catalogue.find(key.context, key.polish);
    // A missing, fuzzy or empty entry all count as having no translation.
    if (!e || e->fuzzy || e->translation.empty())
        return std::nullopt;
    return e->translation;
}

// Scans the header line by line and takes the first line that begins with "Language:", matched
// case-sensitively. Leading spaces are stripped and the rest of the line is kept, so "Language:
// de\n" gives "de".
std::string catalogueLanguage(const SCatalogue& catalogue) {
    static const std::string kField = "Language:";
    size_t at = 0;
    while (at < catalogue.header.size()) {
        size_t end = catalogue.header.find('\n', at);
        if (end == std::string::npos)
            end = catalogue.header.size();
        std::string_view line(catalogue.header.data() + at, end - at);
        if (line.substr(0, kField.size()) == kField) {
            line.remove_prefix(kField.size());
            while (!line.empty() && line.front() == ' ')
                line.remove_prefix(1);
            return std::string(line);
        }
        at = end + 1;
    }
    return {};
}

// Only these exact codes match, so a code such as "pt_BR" does not.
bool isFileLanguage(std::string_view code) { return code == "pt" || code == "zh"; }

// Each key lands in at most one of missing and untranslated. The returned key pointers refer to
// catalogueKeys' static storage, while the unknown pointers refer into `catalogue` and are valid
// only while it lives.
SCatalogueCheck checkCatalogue(const SCatalogue& catalogue) {
    SCatalogueCheck r;
    // A language file, and the tables' messages, keep one text per Polish text.
    const bool oneTextPerPolish = isFileLanguage(catalogueLanguage(catalogue));
    std::set<std::pair<std::string_view, std::string_view>> known;
    std::map<std::string_view, std::string> firstTranslation;
    std::set<std::string_view> conflicting;
    for (const SCatalogueKey& k : catalogueKeys()) {
        known.emplace(k.context, k.polish);
        const SCatalogueEntry* e = catalogue.find(k.context, k.polish);
        if (!e) {
            r.missing.push_back(&k);
            continue;
        }
        std::optional<std::string> t = usableTranslation(catalogue, k);
        if (!t) {
            r.untranslated.push_back(&k);
            continue;
        }
        // In a table language each control has its own table slot, so only messages take part in
        // the conflict check.
        if (k.control && !oneTextPerPolish)
            continue;
        // The first translation in key order becomes the reference. For example, "Zapisz" given
        // "Save" and then "Store" is reported once, however many more disagreements follow.
        auto [it, first] = firstTranslation.emplace(k.polish, *t);
        if (!first && it->second != *t && conflicting.insert(k.polish).second)
            r.conflicting.emplace_back(k.polish);
    }
    // An entry is unknown when its context and Polish text pair matches no key, even if the Polish
    // text alone would match one.
    for (const SCatalogueEntry& e : catalogue.entries)
        if (!known.count({e.context, e.polish}))
            r.unknown.push_back(&e);
    return r;
}

// Bytes 0x80 and above are copied unchanged. Other control bytes get a fixed three-digit octal
// escape, for example 0x01 becomes \001 and 0x7f becomes \177.
std::string cppLiteral(std::string_view text) {
    static const char kOctal[] = "01234567";
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                // Three octal digits: a following digit cannot join the escape.
                out += '\\';
                out += kOctal[(c >> 6) & 7];
                out += kOctal[(c >> 3) & 7];
                out += kOctal[c & 7];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Keys without a usable translation are left out, so the generated table holds only translated
// texts. A control row looks like `{ETextTable::Settings, SettingsId::kFuelType, "..."}`.
std::string tableSource(const SCatalogue& catalogue, std::string_view function,
                        std::string_view origin) {
    std::string messages;
    std::string controls;
    for (const SCatalogueKey& k : catalogueKeys()) {
        std::optional<std::string> t = usableTranslation(catalogue, k);
        if (!t)
            continue;
        if (k.control)
            controls += "    {ETextTable::" + std::string(k.table) + ", " + std::string(k.table) +
                        "Id::" + std::string(k.name) + ", " + cppLiteral(*t) + "},\n";
        else
            messages += "    {msg::" + std::string(k.name) + ", " + cppLiteral(*t) + "},\n";
    }
    std::string out;
    out += "// Made by q385-langtool from " + std::string(origin) +
           ": edit the catalogue, not this file.\n\n";
    out += "#include \"lang/catalogue.h\"\n\nnamespace {\n\n";
    // A list without entries is left out: C++ has no empty arrays.
    if (!messages.empty())
        out += "constexpr SMessageText kMessages[] = {\n" + messages + "};\n\n";
    if (!controls.empty())
        out += "constexpr SControlText kControls[] = {\n" + controls + "};\n\n";
    out += "}  // namespace\n\n";
    out += "const SLanguageTexts& " + std::string(function) + "() {\n";
    // An empty list is passed as "{}" instead of naming an array that was never emitted.
    out += "    static const SLanguageTexts texts{" +
           std::string(messages.empty() ? "{}" : "kMessages") + ", " +
           std::string(controls.empty() ? "{}" : "kControls") + "};\n";
    out += "    return texts;\n}\n";
    return out;
}

std::vector<SLangFileRow> languageFileRows(const SCatalogue& catalogue, const SCatalogue& english,
                                           size_t* missing) {
    // The English column: a message's English text (the first one given to
    // that Polish text among the messages), else the first control's.
    std::map<std::string_view, std::string> englishOfMessage;
    // emplace keeps the first English text, so among messages sharing a Polish text the earliest
    // in key order wins.
    for (const SCatalogueKey& k : catalogueKeys())
        if (!k.control)
            if (std::optional<std::string> t = usableTranslation(english, k))
                englishOfMessage.emplace(k.polish, *t);

    std::vector<SLangFileRow> rows;
    std::set<std::string_view> seen;
    std::set<std::string_view> isMessage;
    // Marks Polish texts used by any message, so that a text shared by a message and a control
    // takes the message's English.
    for (const SCatalogueKey& k : catalogueKeys())
        if (!k.control)
            isMessage.insert(k.polish);
    size_t lacking = 0;
    // One row per distinct Polish text, placed where that text's first key stands. Scanning every
    // key for each text makes this loop quadratic in the number of keys.
    for (const SCatalogueKey& k : catalogueKeys()) {
        if (!seen.insert(k.polish).second)
            continue;
        // The translation: the first one any entry of this Polish text has.
        std::optional<std::string> translation;
        for (const SCatalogueKey& other : catalogueKeys())
            if (other.polish == k.polish)
                if ((translation = usableTranslation(catalogue, other)))
                    break;
        if (!translation) {
            // Counts distinct Polish texts with no usable translation in any of their entries.
            ++lacking;
            continue;
        }
        std::string reference;
        if (isMessage.count(k.polish)) {
            auto it = englishOfMessage.find(k.polish);
            reference = it == englishOfMessage.end() ? std::string() : it->second;
        } else {
            // For a text used only by controls, k is its first control, so that control's English
            // is used.
            reference = usableTranslation(english, k).value_or("");
        }
        rows.push_back({std::string(k.polish), std::move(reference), std::move(*translation)});
    }
    if (missing)
        *missing = lacking;
    return rows;
}

// Entries come out in key order, and texts still untranslated get entries with an empty
// translation. Old extracted comments are discarded and regenerated, and if `existing` holds
// duplicates, find takes the first.
SCatalogue updatedCatalogue(const SCatalogue& existing, const SCatalogue* english,
                            std::vector<std::string>* dropped) {
    SCatalogue out;
    out.header = existing.header;
    out.headerComments = existing.headerComments;
    std::set<std::pair<std::string_view, std::string_view>> known;
    for (const SCatalogueKey& k : catalogueKeys()) {
        known.emplace(k.context, k.polish);
        SCatalogueEntry e;
        e.context = k.context;
        e.polish = std::string(k.polish);
        if (const SCatalogueEntry* old = existing.find(k.context, k.polish)) {
            e.translation = old->translation;
            e.comments = old->comments;
            e.fuzzy = old->fuzzy;
        }
        // Only messages are noted with their msg:: constant; controls get at most the English
        // line.
        if (!k.control)
            e.extractedComments = commentLine("msg::", k.name);
        // When the English catalogue is the one being updated, it gets no "en:" note of itself.
        if (english && english != &existing)
            if (std::optional<std::string> t = usableTranslation(*english, k))
                e.extractedComments += commentLine("en: ", *t);
        out.entries.push_back(std::move(e));
    }
    if (dropped)
        for (const SCatalogueEntry& e : existing.entries)
            if (!known.count({e.context, e.polish}))
                dropped->push_back((e.context.empty() ? "" : e.context + " | ") + e.polish);
    return out;
}
