// The language-file reader against any file, in both encodings it meets:
// byte 0 bit 0 clear: the rest is the file as it lies on disk (UTF-16LE, with
// or without its byte-order mark, any line ends, odd lengths); set: the rest
// is UTF-8 text that is stored as UTF-16LE with a byte-order mark, so the
// fuzzer reaches matching lines through readable text.
// The Polish column of the first lines and some fixed texts are looked up;
// a file written by the program's own writer finds each entry it holds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzinput.h"
#include "lang/langfile.h"
#include "lang/utf.h"

namespace {

// The first column of the first few lines of UTF-8 text, unescaped as the
// reader unescapes them.
std::vector<std::string> keysOf(std::string_view text) {
    std::vector<std::string> keys;
    size_t start = 0;
    while (start < text.size() && keys.size() < 4) {
        size_t eol = text.find('\n', start);
        std::string_view line = text.substr(start, eol == std::string_view::npos ? std::string_view::npos : eol - start);
        size_t tab = line.find('\t');
        if (tab != std::string_view::npos)
            keys.push_back(unescapeLangText(line.substr(0, tab)));
        if (eol == std::string_view::npos)
            break;
        start = eol + 1;
    }
    return keys;
}

void lookUp(const std::string& path, const std::vector<std::string>& keys) {
    CLangFile file;
    if (!file.open(path))
        std::abort();
    std::vector<std::string> all = keys;
    all.push_back("Zapisz");
    all.push_back("");
    // A lookup falls back to the Polish text exactly when no line matches.
    for (const std::string& k : all) {
        auto found = file.find(k);
        if (file.translate(k) != (found ? *found : k))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFuzzCursor in(data, size);
    const uint8_t mode = in.byte();
    const std::string_view body = in.rest();

    if (!(mode & 1)) {
        const std::string& path = fuzzWriteScratch("lang", body);
        // The keys a UTF-16 file may hold, read as the reader reads them.
        std::u16string units;
        for (size_t i = 0; i + 1 < body.size(); i += 2)
            units += static_cast<char16_t>(static_cast<uint8_t>(body[i]) |
                                           static_cast<uint8_t>(body[i + 1]) << 8);
        lookUp(path, keysOf(utf16ToUtf8(units)));
        return 0;
    }

    std::u16string units = u"\xFEFF" + utf8ToUtf16(std::string(body));
    const std::string& path = fuzzWriteScratch("lang", unitsToUtf16leBytes(units));
    lookUp(path, keysOf(body));

    // The same lines through the writer: every row is found, the first row of
    // a Polish text winning. Texts go in as the reader hands them out (valid
    // UTF-8), so what comes back can be compared byte for byte.
    std::vector<SLangFileRow> rows;
    size_t start = 0;
    while (start < body.size() && rows.size() < 8) {
        size_t eol = body.find('\n', start);
        std::string_view line = body.substr(start, eol == std::string_view::npos ? std::string_view::npos : eol - start);
        size_t tab = line.find('\t');
        // Short enough that no escaped line reaches the reader's line limit.
        auto text = [](std::string_view t) {
            return utf16ToUtf8(utf8ToUtf16(std::string(t.substr(0, 400))));
        };
        SLangFileRow row;
        row.polish = text(line.substr(0, tab));
        if (tab != std::string_view::npos)
            row.translation = text(line.substr(tab + 1));
        row.reference = "ref";
        rows.push_back(std::move(row));
        if (eol == std::string_view::npos)
            break;
        start = eol + 1;
    }
    const std::string written = fuzzScratchPath("lang") + ".written";
    if (!writeLangFile(written, rows))
        std::abort();
    CLangFile file;
    if (!file.open(written))
        std::abort();
    for (size_t i = 0; i < rows.size(); ++i) {
        size_t first = 0;
        while (rows[first].polish != rows[i].polish)
            ++first;
        auto got = file.find(rows[i].polish);
        if (!got || *got != rows[first].translation)
            std::abort();
    }
    return 0;
}
