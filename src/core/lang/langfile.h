#pragma once
// Language files: the Portuguese and Chinese texts, one file per language.
// Format: UTF-16 little-endian with a byte-order mark, one entry per line,
// lines ending in CR LF, three TAB-separated columns: the Polish text, a column
// the program does not use (the tools put the catalogue name there), and the
// translation (everything after the second TAB). A line break, TAB or
// backslash inside a text is written \n, \r, \t or \\ so that every entry
// stays on one line.

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The largest language file read; the real ones are some 50 kB.
inline constexpr size_t kMaxLangFileBytes = size_t{1} << 20;

class CLangFile {
public:
    CLangFile() = default;
    ~CLangFile();
    CLangFile(const CLangFile&) = delete;
    CLangFile& operator=(const CLangFile&) = delete;

    // Opens the file for reading (a previously open file is closed first).
    // Only a regular file of at most kMaxLangFileBytes is taken; a FIFO, a
    // device or a directory is refused at once, without waiting or reading.
    bool open(const std::string& path);
    void close();
    bool isOpen() const;
    std::string fileName() const;

    // The translation of a Polish text, or the Polish text itself when the file
    // is not open or has no line for it. Reads the file from the start each
    // time, so a file replaced on disk is seen at once only after reopening.
    std::string translate(std::string_view polish) const;
    // The translation, or nothing when no line matches.
    std::optional<std::string> find(std::string_view polish) const;
    // Whether the open file holds at least one entry (a Polish text and a
    // translation column): false for a file that is missing, empty, cut before
    // its first entry or not UTF-16 text, whose every lookup shows Polish.
    bool hasEntries() const;

private:
    mutable std::mutex m_mutex;
    FILE* m_file = nullptr;
    std::string m_name;
};

// Column escapes of the file format.
std::string escapeLangText(std::string_view text);
std::string unescapeLangText(std::string_view text);

struct SLangFileRow {
    std::string polish;
    std::string reference;  // the unused second column
    std::string translation;
};

// Writes a complete language file (BOM, CR LF, TAB columns, UTF-16LE) through
// a temporary file that replaces `path` only when it is complete. On failure
// returns false and, when given, a reason in `error`.
bool writeLangFile(const std::string& path, const std::vector<SLangFileRow>& rows,
                   std::string* error = nullptr);
