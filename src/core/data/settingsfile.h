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
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/lpgsettings.h"

class IUiHost;

// One settings file, open for reading or for writing.
//
// Writing goes to a temporary file beside the target; close() moves it into
// place only when every line was written, so a failed save never destroys the
// file it would replace. Destroying an object that is still open for writing
// throws the temporary file away.
class CSettingsFile {
public:
    // Lines longer than this are read in pieces, each piece taken as a line.
    static constexpr size_t kPieceLimit = 511;

    CSettingsFile() = default;
    ~CSettingsFile();
    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    // Opens for reading, or starts a new file for writing. False when the file
    // cannot be opened (or its temporary file cannot be created).
    bool open(const std::string& name, bool forWriting);
    // Ends the work with the file. Reading: always true. Writing: true when the
    // complete file has replaced the target; false leaves the target as it was.
    bool close();
    bool isOpen() const { return m_file != nullptr; }
    const std::string& fileName() const { return m_name; }

    // The value of the first line whose key is `key`, searched from the start of
    // the file. A key followed by a TAB that ends the file is not found, and the
    // search does not look further.
    bool findValue(std::string_view key, std::string& value);
    // findValue, then the text as a number (a text that is no number reads 0).
    bool readDouble(std::string_view key, double& value);

    // One line: key, TAB, value, CR LF. True when the line was written.
    bool writeDouble(std::string_view key, double value);
    bool writeInteger(std::string_view key, int64_t value);
    bool writeString(std::string_view key, std::string_view text);

private:
    bool writeLine(std::string_view key, std::string_view value);
    void discard();

    std::FILE* m_file = nullptr;
    std::string m_name;
    std::string m_tempName;  // writing only
    bool m_writing = false;
    bool m_writeFailed = false;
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
// be written.
bool writeSettingsFile(const std::string& path, const CLPGSettings& s);

enum class ESettingsLoad {
    Ok,
    CannotOpen,       // missing or unreadable
    NotSettingsFile,  // no m_timeStamp
    Incomplete,       // a key of a required group is missing
};
// Reads the groups of the file into `target`: identity and car, base, advanced,
// main correction, map, setup times, the extended group (optional: files
// without it still load), sensors. A group stops at its first missing key;
// values read before stay in `target`, so load into a scratch record.
ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target);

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
// The same load from a given file, without asking for one.
int loadSettingsFromPath(IUiHost& host, const std::string& path, CLPGSettings& target);
