/*
 * Reads and writes the language files: UTF-16LE text, one entry per line, TAB-separated columns.
 * CLangFile keeps one open FILE behind a mutex, and find and hasEntries each rewind it and scan
 * from the start. The lock keeps two scans from moving the shared read position under each other.
 * find turns bytes into UTF-16 units as it reads and compares the unescaped first column with the
 * Polish key, and translate falls back to the key. writeLangFile escapes every column, then writes
 * the whole file to a temporary file and renames it over the target.
 */
#include "lang/langfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lang/utf.h"

namespace {

// A line is read in pieces of at most this many characters (a longer line
// goes on as a new piece, which usually has no TAB and is skipped).
constexpr size_t kMaxLineUnits = 2047;

}  // namespace

CLangFile::~CLangFile() { close(); }

// Any earlier file is closed first under the same lock, so a failed open leaves the object closed
// rather than still on the old file.
bool CLangFile::open(const std::string& path) {
    std::lock_guard lock(m_mutex);
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
        m_name.clear();
    }
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; such a file is then refused
    // by the regular-file check below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    // The size is checked only here; a file that grows afterwards is capped while it is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > kMaxLangFileBytes) {
        ::close(fd);
        return false;
    }
    // fdopen takes over fd, so from here fclose releases it; when fdopen fails, fd is still ours
    // and is closed by hand.
    m_file = ::fdopen(fd, "rb");
    if (!m_file) {
        ::close(fd);
        return false;
    }
    m_name = path;
    return true;
}

void CLangFile::close() {
    std::lock_guard lock(m_mutex);
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_name.clear();
}

bool CLangFile::isOpen() const {
    std::lock_guard lock(m_mutex);
    return m_file != nullptr;
}

std::string CLangFile::fileName() const {
    std::lock_guard lock(m_mutex);
    return m_name;
}

// Loads the whole file, drops the byte-order mark, converts it to UTF-16 units and looks for any
// line with a non-empty first column and two TABs.
bool CLangFile::hasEntries() const {
    std::lock_guard lock(m_mutex);
    if (!m_file)
        return false;
    std::clearerr(m_file);
    if (std::fseek(m_file, 0, SEEK_SET) != 0)
        return false;
    std::string bytes;
    char buf[4096];
    // The limit is tested before each append, so one more 4096-byte chunk can still be taken once
    // the size reaches kMaxLangFileBytes.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, m_file)) > 0 && bytes.size() <= kMaxLangFileBytes;)
        bytes.append(buf, n);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE)
        bytes.erase(0, 2);
    const std::u16string units = utf16leBytesToUnits(bytes);
    size_t start = 0;
    while (start < units.size()) {
        size_t end = units.find(u'\n', start);
        if (end == std::u16string::npos)
            end = units.size();
        const std::u16string_view line(units.data() + start, end - start);
        const size_t tab = line.find(u'\t');
        // tab > 0 demands a non-empty first column: "a\t\tc" is an entry, while "\ta\tc" and
        // "a\tb" are not.
        if (tab != std::u16string_view::npos && tab > 0 && line.find(u'\t', tab + 1) != std::u16string_view::npos)
            return true;
        // At the last line end equals units.size(), so start moves past the end and the loop
        // stops.
        start = end + 1;
    }
    return false;
}

std::string CLangFile::translate(std::string_view polish) const {
    if (auto t = find(polish))
        return *t;
    return std::string(polish);
}

// The first line whose unescaped first column equals polish wins; later lines with the same key
// are never reached.
std::optional<std::string> CLangFile::find(std::string_view polish) const {
    std::lock_guard lock(m_mutex);
    if (!m_file)
        return std::nullopt;
    // An earlier scan leaves the end-of-file flag set, which would make the fread calls below
    // return nothing.
    std::clearerr(m_file);
    if (std::fseek(m_file, 0, SEEK_SET) != 0)
        return std::nullopt;

    // Skip the byte-order mark; a file without one is read from its first byte.
    unsigned char bom[2];
    size_t got = std::fread(bom, 1, 2, m_file);
    // Fewer than two bytes, or bytes other than FF FE, mean no mark: rewinding lets those bytes be
    // read as text.
    if (got < 2 || bom[0] != 0xFF || bom[1] != 0xFE)
        std::fseek(m_file, 0, SEEK_SET);

    std::optional<std::string> result;
    std::u16string line;
    // Returns true when the line is the matching entry.
    auto takeLine = [&](std::u16string& l) -> bool {
        if (!l.empty() && l.back() == u'\n') {
            l.pop_back();
            if (!l.empty() && l.back() == u'\r')
                l.pop_back();
        }
        size_t tab = l.find(u'\t');
        if (tab == std::u16string::npos)
            return false;
        // The file's column is unescaped before the comparison, so a key that holds a real line
        // break matches its \n-escaped form in the file.
        if (unescapeLangText(utf16ToUtf8(std::u16string_view(l).substr(0, tab))) != polish)
            return false;
        size_t tab2 = l.find(u'\t', tab + 1);
        if (tab2 == std::u16string::npos)
            return false;  // a line without a translation column never matches
        // Everything after the second TAB, further TABs included, is the translation; the middle
        // column is never looked at.
        result = unescapeLangText(utf16ToUtf8(std::u16string_view(l).substr(tab2 + 1)));
        return true;
    };

    char buf[16384];
    // A chunk can end halfway through a 16-bit unit; haveOdd carries that low byte into the next
    // chunk, where it pairs with the first byte.
    bool haveOdd = false;
    unsigned char odd = 0;
    size_t n;
    size_t total = 0;
    // A file that grew past the limit after it was opened is read no further.
    while (total < kMaxLangFileBytes && (n = std::fread(buf, 1, sizeof buf, m_file)) > 0) {
        total += n;
        size_t i = 0;
        while (i < n) {
            unsigned lo, hi;
            if (haveOdd) {
                lo = odd;
                hi = static_cast<unsigned char>(buf[i]);
                haveOdd = false;
                i += 1;
            } else if (i + 1 < n) {
                lo = static_cast<unsigned char>(buf[i]);
                hi = static_cast<unsigned char>(buf[i + 1]);
                i += 2;
            } else {
                odd = static_cast<unsigned char>(buf[i]);
                haveOdd = true;
                i += 1;
                continue;
            }
            // Little-endian: the byte pair lo = 0x0A, hi = 0x00 gives u'\n'.
            char16_t u = static_cast<char16_t>(lo | (hi << 8));
            line += u;
            // A longer line is handed over in pieces: 5000 units without a line end become pieces
            // of 2047, 2047 and 906, each matched on its own.
            if (u == u'\n' || line.size() >= kMaxLineUnits) {
                if (takeLine(line))
                    return result;
                line.clear();
            }
        }
    }
    // The last line may lack its line end; an odd last byte is not a character.
    if (!line.empty() && takeLine(line))
        return result;
    return std::nullopt;
}

// Backslash, LF, CR and TAB each become a two-character escape, e.g. a TAB becomes a backslash and
// t. Every other byte passes unchanged, UTF-8 sequences included, because none of their bytes
// equals these ASCII characters.
std::string escapeLangText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescapeLangText(std::string_view text) {
    // With no backslash there is nothing to undo, so the text is returned at once.
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash followed by any other character, or standing last, is kept as it is, so a
        // backslash and x stay two characters.
        if (c == '\\' && i + 1 < text.size()) {
            char e = text[i + 1];
            if (e == 'n' || e == 'r' || e == 't' || e == '\\') {
                out += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool writeLangFile(const std::string& path, const std::vector<SLangFileRow>& rows,
                   std::string* error) {
    // Reads errno when it runs, so the cleanup paths below save errno and restore it around close
    // and unlink before calling it.
    auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + std::strerror(errno);
        return false;
    };

    std::u16string text;
    // U+FEFF written little-endian is the bytes FF FE, the mark that find and hasEntries skip.
    text += u'\xFEFF';
    for (const SLangFileRow& r : rows) {
        text += utf8ToUtf16(escapeLangText(r.polish));
        text += u'\t';
        text += utf8ToUtf16(escapeLangText(r.reference));
        text += u'\t';
        text += utf8ToUtf16(escapeLangText(r.translation));
        text += u"\r\n";
    }
    std::string bytes = unitsToUtf16leBytes(text);

    // The temporary file sits beside path so that rename replaces path in one step, and readers
    // see either the old file or the complete new one.
    std::string tmpl = path + ".XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fail("cannot create a temporary file beside " + path);
    size_t done = 0;
    // write may accept fewer bytes than asked, so the loop continues from done; an interrupted
    // call is retried.
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            int saved = errno;
            ::close(fd);
            ::unlink(tmpl.c_str());
            errno = saved;
            return fail("cannot write " + tmpl);
        }
        done += static_cast<size_t>(w);
    }
    // fsync puts the data on disk before the new name points at it; a failing close also counts as
    // a failed write.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmpl.c_str());
        errno = saved;
        return fail("cannot write " + tmpl);
    }
    // mkstemp creates the file readable by its owner only; a language file is
    // a program resource that everyone reads.
    ::chmod(tmpl.c_str(), 0644);
    // When rename fails the temporary file is removed and path keeps its old contents.
    if (::rename(tmpl.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmpl.c_str());
        errno = saved;
        return fail("cannot replace " + path);
    }
    return true;
}
