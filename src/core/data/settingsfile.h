#pragma once
// Settings files (.ssf): a complete copy of the settings record of one car as
// text, one `key<TAB>value` line per entry, the keys being the record's field
// names. Written with CR LF line ends so the files move freely between
// workshops; read with LF or CR LF.
//
// Numbers are written like the standard stream writes a double (6 significant
// digits, %g); integer fields are written with all their digits so that flags
// words and working-time counters survive a save and a load. Files of the older
// form (everything as %g, exponents with three digits, LF only, no extended
// keys) still read.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/lpgsettings.h"
#include "data/parammeta.h"
#include "lang/notice.h"
#include "platform/regularfile.h"

class IUiHost;

// One settings file, open for reading or for writing.
//
// Reading takes only a regular file of at most kMaxSmallFileBytes and reads it
// once, when it is opened; every lookup then answers from what was read.
//
// Writing goes to a temporary file beside the target; close() moves it into
// place only when every line was written, so a failed save never destroys the
// file it would replace. A symbolic link is written through (its target is
// replaced); a device, FIFO or directory in the file's place is refused.
// Destroying an object that is still open for writing throws the temporary
// file away.
class CSettingsFile {
public:
    // Lines longer than this are read in pieces, each piece taken as a line.
    static constexpr size_t kPieceLimit = 511;

    CSettingsFile() = default;
    ~CSettingsFile();
    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    // Opens for reading, or starts a new file for writing. False when the file
    // cannot be opened (or its temporary file cannot be created); problem() says why.
    bool open(const std::string& name, bool forWriting);
    // Takes `bytes` as the content of a file opened for reading under `name`.
    void openText(std::string_view bytes, const std::string& name = std::string());
    // Ends the work with the file. Reading: always true. Writing: true when the
    // complete file has replaced the target; false leaves the target as it was
    // (problem() says why).
    bool close();
    bool isOpen() const { return m_writing || m_reading; }
    const std::string& fileName() const { return m_name; }
    // Why the last open or close failed.
    const SFileResult& problem() const { return m_problem; }

    // The value of the first line whose key is `key`, searched from the start of
    // the file. A key followed by a TAB that ends the file is not found, and the
    // search does not look further.
    bool findValue(std::string_view key, std::string& value) const;
    // findValue, then the text as a number (a text that is no number reads 0).
    bool readDouble(std::string_view key, double& value) const;
    // The line (counted from 1) where findValue finds the key; 0 when it does not.
    long lineOf(std::string_view key) const;

    // One line: key, TAB, value, CR LF. True when the line was written.
    bool writeDouble(std::string_view key, double value);
    bool writeInteger(std::string_view key, int64_t value);
    bool writeString(std::string_view key, std::string_view text);

private:
    struct SEntry {
        std::string value;
        long line = 0;
        bool cut = false;  // the key's TAB ends the file: the key counts as missing
    };
    bool writeLine(std::string_view key, std::string_view value);
    void discard();
    const SEntry* entryOf(std::string_view key) const;

    COutputFile m_out;   // writing only
    std::string m_text;  // writing only: the lines so far
    std::string m_name;
    bool m_writing = false;
    // Reading: the first occurrence of every key.
    bool m_reading = false;
    std::unordered_map<std::string, SEntry> m_entries;
    SFileResult m_problem;
};

// ---- value forms ----------------------------------------------------------------
// A double as the file holds it: %g with 6 significant digits, whatever the locale.
std::string settingsNumberText(double value);
// A text value as the file holds it: TAB, CR and LF become spaces, so a value
// can never split its line or start a false key.
std::string settingsTextValue(std::string_view text);
// A value text as a number like atof in the C locale: leading spaces, the longest
// number prefix, 0 when there is none. Exponents of any width are accepted.
double settingsNumberFromText(std::string_view text);

// ---- the record and the file ---------------------------------------------------
// Every key of a written file with its value text, in the written order.
std::vector<std::pair<std::string, std::string>> settingsFileEntries(const CLPGSettings& s);
// Just the keys, in the same order.
std::vector<std::string> settingsFileKeys();
// Whether a key holds a text (else a number).
bool isSettingsTextKey(std::string_view key);

// Writes the record to `path` (complete file or nothing). False when it cannot
// be written; then `problem`, when given, says why ("path: reason").
bool writeSettingsFile(const std::string& path, const CLPGSettings& s);
bool writeSettingsFile(const std::string& path, const CLPGSettings& s, std::string* problem);
// The same with more `key<TAB>value` lines after the record's (keys no reader
// of the record looks for: they are skipped like any unknown key).
bool writeSettingsFile(const std::string& path, const CLPGSettings& s, std::string* problem,
                       const std::vector<std::pair<std::string, std::string>>& extraLines);

enum class ESettingsLoad {
    Ok,
    CannotOpen,       // missing or unreadable
    NotSettingsFile,  // no m_timeStamp
    Incomplete,       // a key of a required group is missing
    NotRegularFile,   // a directory, FIFO or device
    TooLarge,         // larger than kMaxSmallFileBytes
    BadValue,         // a value that is no number or that its field cannot hold
};

// ---- values the fields can hold ----------------------------------------------------
// (SSettingsValueLimits: data/parammeta.h, derived from the parameter table.)
// The limits of a number key; nothing for a text key or an unknown one.
std::optional<SSettingsValueLimits> settingsValueLimits(std::string_view key);

// A problem found in a settings file: the key, its line and its value text.
struct SSettingsFileProblem {
    bool notNumber = false;  // else out of range
    std::string key;
    long line = 0;
    std::string value;
    SSettingsValueLimits limits;
    SFileResult file;  // the file's own problem (CannotOpen, NotRegularFile, TooLarge)
    // Not a problem: the keys of the optional extended group that the file does
    // not hold (a file of an older program), in the file's order. The load succeeds.
    std::vector<std::string> absentKeys;
};
// Checks one value text of a number key; true when the field can hold it.
bool checkSettingsValue(std::string_view key, std::string_view text, SSettingsFileProblem* problem);

// Reads the groups of the file into `target`: identity and car, base, advanced,
// main correction, map, setup times, the extended group (optional: files
// without it still load), sensors. A group stops at its first missing key;
// values read before stay in `target`, so load into a scratch record. The
// optional group takes every key the file holds and leaves the others as
// `target` has them (listed in problem->absentKeys). Every number is checked
// before it is stored: a bad one ends the load (BadValue).
ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target);
ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target,
                               SSettingsFileProblem* problem);
// The same from the bytes of a file.
ESettingsLoad readSettingsText(std::string_view bytes, CLPGSettings& target,
                               SSettingsFileProblem* problem = nullptr);
// What to tell the user about a load that failed (an error), naming the file
// (and for a bad value its line, key and value); the text in the current language.
CNotice settingsLoadNotice(ESettingsLoad result, const std::string& path, const SSettingsFileProblem& problem);
std::string settingsLoadText(ESettingsLoad result, const std::string& path,
                             const SSettingsFileProblem& problem);

// The file choice of the settings-file commands through the UI host.
class COpenFile {
public:
    COpenFile(IUiHost& host, std::string directory, std::string filter, std::string extension,
              bool save);
    // The chosen path; empty when the user cancels.
    std::string show();

private:
    IUiHost& m_host;
    std::string m_directory;
    std::string m_filter;
    std::string m_extension;
    bool m_save;
};

// Result codes of the two commands.
inline constexpr int kSettingsSaved = 0;
inline constexpr int kSettingsSaveFailed = 4;  // cancelled, or the file cannot be written
inline constexpr int kSettingsLoaded = 0;
inline constexpr int kSettingsLoadFailed = 2;  // cancelled, or not a complete settings file

// Stamps the record with the current local time, asks for a file in the
// settings directory and writes the record to it. A file that cannot be written
// is reported through the host.
int saveSettingsToFile(IUiHost& host, CLPGSettings& record);
// Asks for a file in the settings directory and loads it into `target`. A file
// that cannot be read or is not a complete settings file is reported through
// the host; a cancelled choice is not.
int loadSettingsFromFile(IUiHost& host, CLPGSettings& target);
// The same load from a given file, without asking for one. `absentKeys`, when
// given, receives the keys of the optional extended group the file does not hold.
int loadSettingsFromPath(IUiHost& host, const std::string& path, CLPGSettings& target,
                         std::vector<std::string>* absentKeys = nullptr);
