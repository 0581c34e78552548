#include "data/settingsfile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <locale.h>
#include <type_traits>

#include <fcntl.h>
#include <unistd.h>

#include "data/blocktable.h"
#include "data/rawrules.h"
#include "data/tempertable.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/directories.h"
#include "platform/uihost.h"

// ---- value forms ----------------------------------------------------------------

std::string settingsNumberText(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    if (r.ec != std::errc())
        return "0";
    // Six digits are finer than half a raw step of every field (1638.375 ms, the
    // top of 65535 ticks, is written 1638.38 and read back as 65535 ticks).
    return std::string(buf, r.ptr);
}

std::string settingsTextValue(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return out;
}

double settingsNumberFromText(std::string_view text) {
    // strtod needs a terminated string, and the C locale so that a workshop with
    // a decimal comma reads the same files.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    std::string s(text);
    if (!cLocale)
        return std::atof(s.c_str());
    return strtod_l(s.c_str(), nullptr, cLocale);
}

// ---- CSettingsFile --------------------------------------------------------------

CSettingsFile::~CSettingsFile() {
    if (m_writing)
        discard();
    else
        close();
}

bool CSettingsFile::open(const std::string& name, bool forWriting) {
    if (m_writing || m_reading) {
        if (m_writing)
            discard();
        else
            close();
    }
    m_problem = SFileResult{};
    if (!forWriting) {
        std::string bytes;
        m_problem = readRegularFile(name, kMaxSmallFileBytes, bytes);
        if (!m_problem.ok())
            return false;
        openText(bytes, name);
        return true;
    }
    // The file replaced is the target of a symbolic link, never the link, and
    // never a device, FIFO or directory standing at the name; the lines go to a
    // temporary file beside it, which replaces it only when whole.
    m_problem = m_out.begin(name, EFileAccess::Shared);
    if (!m_problem.ok())
        return false;
    m_name = m_out.target();
    m_text.clear();
    m_writing = true;
    return true;
}

void CSettingsFile::openText(std::string_view bytes, const std::string& name) {
    if (m_writing || m_reading) {
        if (m_writing)
            discard();
        else
            close();
    }
    m_problem = SFileResult{};
    m_reading = true;
    m_name = name;
    m_entries.clear();
    // Pieces as a text-mode fgets with a 512-byte buffer reads them: up to
    // kPieceLimit characters, the line end (LF, or CR LF taken as one) counting
    // as one of them. Only the first occurrence of a key is kept, which is what
    // a search from the start of the file finds.
    size_t pos = 0;
    // A UTF-8 byte-order mark, as some editors put at the start of a file, is
    // no part of the first key.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    long line = 1;
    std::string piece;
    while (pos < bytes.size()) {
        piece.clear();
        bool lineEnd = false;
        while (piece.size() < kPieceLimit && pos < bytes.size()) {
            const char c = bytes[pos++];
            if (c == '\n') {
                lineEnd = true;
                break;
            }
            if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n') {
                ++pos;
                lineEnd = true;
                break;
            }
            piece.push_back(c);
        }
        const long pieceLine = line;
        if (lineEnd)
            ++line;
        const size_t tab = piece.find('\t');
        if (tab == std::string::npos)
            continue;
        std::string key = piece.substr(0, tab);
        if (m_entries.count(key))
            continue;
        SEntry entry;
        entry.line = pieceLine;
        // Nothing at all after the TAB (not even a line end): the key is not
        // found, and no later occurrence is looked at.
        entry.cut = tab + 1 == piece.size() && !lineEnd;
        entry.value = piece.substr(tab + 1);
        m_entries.emplace(std::move(key), std::move(entry));
    }
}

bool CSettingsFile::close() {
    if (m_reading) {
        m_reading = false;
        m_entries.clear();
        m_name.clear();
        return true;
    }
    if (!m_writing)
        return true;
    m_out.write(m_text);
    m_problem = m_out.commit();
    m_text.clear();
    m_name.clear();
    m_writing = false;
    return m_problem.ok();
}

void CSettingsFile::discard() {
    m_reading = false;
    m_entries.clear();
    m_out.abandon();
    m_text.clear();
    m_name.clear();
    m_writing = false;
}

const CSettingsFile::SEntry* CSettingsFile::entryOf(std::string_view key) const {
    if (!m_reading)
        return nullptr;
    const auto it = m_entries.find(std::string(key));
    if (it == m_entries.end() || it->second.cut)
        return nullptr;
    return &it->second;
}

bool CSettingsFile::findValue(std::string_view key, std::string& value) const {
    const SEntry* entry = entryOf(key);
    if (!entry)
        return false;
    value = entry->value;
    return true;
}

long CSettingsFile::lineOf(std::string_view key) const {
    const SEntry* entry = entryOf(key);
    return entry ? entry->line : 0;
}

bool CSettingsFile::readDouble(std::string_view key, double& value) const {
    std::string text;
    if (!findValue(key, text))
        return false;
    value = settingsNumberFromText(text);
    return true;
}

bool CSettingsFile::writeLine(std::string_view key, std::string_view value) {
    if (!m_writing)
        return false;
    // A settings file is a few kB: it goes to the disk whole at close().
    m_text.append(key).push_back('\t');
    m_text.append(value).append("\r\n");
    return true;
}

bool CSettingsFile::writeDouble(std::string_view key, double value) {
    return writeLine(key, settingsNumberText(value));
}

bool CSettingsFile::writeInteger(std::string_view key, int64_t value) {
    return writeLine(key, std::to_string(value));
}

bool CSettingsFile::writeString(std::string_view key, std::string_view text) {
    return writeLine(key, settingsTextValue(text));
}

// ---- the record's keys ------------------------------------------------------------

namespace {

// The section a key of the file loads in: its block's (data/blocktable.h), or
// nothing for the controller's identity and the program's own keys.
const SBlockEntry* sectionOf(const SParamMeta& p) {
    return p.block && blockEntry(*p.block).filePlace > 0 ? &blockEntry(*p.block) : nullptr;
}

// A field's value as the file holds it: texts as they are, doubles as %g,
// integers with all their digits.
std::string valueText(const SFieldRef& f) {
    switch (f.type) {
    case SFieldRef::EType::Text: return settingsTextValue(f.text());
    case SFieldRef::EType::Double: return settingsNumberText(f.number());
    default: return std::to_string(static_cast<int64_t>(f.number()));
    }
}

enum class ESectionRead { Ok, Missing, BadValue };

// Reads one group; stops at its first missing key or bad value. A number is
// checked before it is stored; an integer field keeps the low bits of it.
// With `absent` the group is optional key by key: a missing key is listed
// there, its field left as it is, and the reading goes on.
ESectionRead readSection(const CSettingsFile& file, const SBlockEntry* section, CLPGSettings& target,
                         SSettingsFileProblem* problem, std::vector<std::string>* absent = nullptr) {
    ESectionRead result = ESectionRead::Ok;
    for (const SParamEntry& e : settingsFileParams()) {
        if (sectionOf(*e.meta) != section)
            continue;
        const SFieldRef field = e.meta->ref(target, e.index);
        std::string text;
        if (!file.findValue(e.key, text)) {
            if (!absent)
                return ESectionRead::Missing;
            absent->push_back(e.key);
            result = ESectionRead::Missing;
            continue;
        }
        if (field.isText()) {
            field.text() = text;
            continue;
        }
        if (!checkSettingsValue(e.key, text, problem)) {
            if (problem)
                problem->line = file.lineOf(e.key);
            return ESectionRead::BadValue;
        }
        field.setNumber(settingsNumberFromText(text));
    }
    return result;
}

ESettingsLoad loadFromFile(const CSettingsFile& file, CLPGSettings& target,
                           SSettingsFileProblem* problem) {
    if (file.lineOf("m_timeStamp") == 0)
        return ESettingsLoad::NotSettingsFile;
    std::vector<std::string> absent;
    // The identity first, then the blocks' sections in the table's load order;
    // a section that may be missing is read key by key.
    std::vector<const SBlockEntry*> sections = {nullptr};
    for (EBlock b : fileSections())
        sections.push_back(&blockEntry(b));
    for (const SBlockEntry* section : sections) {
        const bool optional = section && section->fileOptional;
        const ESectionRead r = readSection(file, section, target, problem, optional ? &absent : nullptr);
        if (r == ESectionRead::BadValue)
            return ESettingsLoad::BadValue;
        if (r == ESectionRead::Missing && !optional)
            return ESettingsLoad::Incomplete;
    }
    if (problem)
        problem->absentKeys = std::move(absent);
    return ESettingsLoad::Ok;
}

// Every number key of the file with its limits.
const std::unordered_map<std::string, SSettingsValueLimits>& allLimits() {
    static const std::unordered_map<std::string, SSettingsValueLimits> limits = [] {
        std::unordered_map<std::string, SSettingsValueLimits> out;
        for (const SParamEntry& e : settingsFileParams())
            if (auto l = paramLimits(*e.meta))
                out.emplace(e.key, *l);
        return out;
    }();
    return limits;
}

// A value text as a plain decimal number: blanks around it, then digits with an
// optional sign, point and exponent, nothing else (no hex, nan or inf).
std::optional<double> strictNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string s(text);
    char* end = nullptr;
    const double v = cLocale ? strtod_l(s.c_str(), &end, cLocale) : std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// What a message shows of a value: at most 40 characters, control bytes as '?'.
std::string shownValue(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 40))
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    if (text.size() > 40)
        out += "...";
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> settingsFileEntries(const CLPGSettings& s) {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(settingsFileParams().size());
    for (const SParamEntry& e : settingsFileParams())
        out.emplace_back(e.key, valueText(e.meta->ref(s, e.index)));
    return out;
}

std::vector<std::string> settingsFileKeys() {
    std::vector<std::string> out;
    out.reserve(settingsFileParams().size());
    for (const SParamEntry& e : settingsFileParams())
        out.push_back(e.key);
    return out;
}

bool isSettingsTextKey(std::string_view key) {
    const SParamMeta* p = paramByKey(key);
    if (!p || !p->inFile)
        return false;
    const CLPGSettings blank;
    return p->ref(blank).isText();
}

bool writeSettingsFile(const std::string& path, const CLPGSettings& s) {
    return writeSettingsFile(path, s, nullptr);
}

bool writeSettingsFile(const std::string& path, const CLPGSettings& s, std::string* problem) {
    return writeSettingsFile(path, s, problem, {});
}

bool writeSettingsFile(const std::string& path, const CLPGSettings& s, std::string* problem,
                       const std::vector<std::pair<std::string, std::string>>& extraLines) {
    CSettingsFile file;
    if (!file.open(path, true)) {
        if (problem)
            *problem = fileProblemText(path, file.problem());
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : settingsFileEntries(s))
        ok = file.writeString(key, value) && ok;  // texts are already safe; writing them again changes nothing
    for (const auto& [key, value] : extraLines)
        ok = file.writeString(key, value) && ok;
    // close() refuses to replace the target unless every line went through.
    if (!file.close() || !ok) {
        if (problem)
            *problem = fileProblemText(path, file.problem());
        return false;
    }
    return true;
}

std::optional<SSettingsValueLimits> settingsValueLimits(std::string_view key) {
    const auto& limits = allLimits();
    const auto it = limits.find(std::string(key));
    if (it == limits.end())
        return std::nullopt;
    return it->second;
}

bool checkSettingsValue(std::string_view key, std::string_view text, SSettingsFileProblem* problem) {
    const std::optional<SSettingsValueLimits> limits = settingsValueLimits(key);
    const std::optional<double> v = strictNumber(text);
    bool ok = v.has_value();
    if (ok && limits) {
        const bool zeroSpeed = limits->speed && *v == 0;
        // Within the range, or rounded into it by the field's rule.
        const double h = limits->halfStep;
        const bool inRange = h > 0 ? *v > limits->low - h && *v < limits->high + h
                                   : *v >= limits->low && *v <= limits->high;
        ok = zeroSpeed || inRange;
        if (limits->integer && *v != std::trunc(*v))
            ok = false;
    }
    if (!ok && problem) {
        problem->notNumber = !v.has_value();
        problem->key = std::string(key);
        problem->value = std::string(text);
        problem->limits = limits.value_or(SSettingsValueLimits{});
    }
    return ok;
}

ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target) {
    return readSettingsFile(path, target, nullptr);
}

ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target,
                               SSettingsFileProblem* problem) {
    CSettingsFile file;
    if (!file.open(path, false)) {
        if (problem)
            problem->file = file.problem();
        switch (file.problem().check) {
        case EFileCheck::NotRegular:
            return ESettingsLoad::NotRegularFile;
        case EFileCheck::TooLarge:
            return ESettingsLoad::TooLarge;
        default:
            return ESettingsLoad::CannotOpen;
        }
    }
    return loadFromFile(file, target, problem);
}

ESettingsLoad readSettingsText(std::string_view bytes, CLPGSettings& target,
                               SSettingsFileProblem* problem) {
    if (bytes.size() > kMaxSmallFileBytes) {
        if (problem)
            problem->file = SFileResult{EFileCheck::TooLarge, 0, kMaxSmallFileBytes};
        return ESettingsLoad::TooLarge;
    }
    CSettingsFile file;
    file.openText(bytes);
    return loadFromFile(file, target, problem);
}

CNotice settingsLoadNotice(ESettingsLoad result, const std::string& path, const SSettingsFileProblem& problem) {
    CNotice n(EMsgIcon::Error);
    switch (result) {
    case ESettingsLoad::Ok:
        return n;
    case ESettingsLoad::NotSettingsFile:
    case ESettingsLoad::Incomplete:
        return n.message(msg::kNotSettingsFile).verbatim(": " + path);
    case ESettingsLoad::CannotOpen:
    case ESettingsLoad::NotRegularFile:
    case ESettingsLoad::TooLarge:
        n.message(msg::kSettingsFileReadFailed);
        return n.verbatim(": " + (problem.file.ok() ? path : fileProblemText(path, problem.file)));
    case ESettingsLoad::BadValue:
        break;
    }
    n.message(problem.notNumber ? msg::kSettingsValueNotNumber : msg::kSettingsValueOutOfRange);
    n.verbatim(": " + path + ", ").message(msg::kSettingsFileLine);
    n.verbatim(" " + std::to_string(problem.line) + ": " + problem.key + " = \"" + shownValue(problem.value) + "\"");
    if (!problem.notNumber) {
        const SSettingsValueLimits& l = problem.limits;
        // Whole numbers in full, fractions to 10 digits, whatever the locale.
        auto number = [](double v) {
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
            return std::string(buf, r.ptr);
        };
        n.verbatim(" (" + (l.speed ? "0, " + number(std::ceil(l.low)) : number(l.low)) + " .. " + number(l.high));
        if (l.integer)
            n.verbatim(", ").message(msg::kSettingsWholeNumber);
        n.verbatim(")");
    }
    return n;
}

std::string settingsLoadText(ESettingsLoad result, const std::string& path, const SSettingsFileProblem& problem) {
    return noticeText(settingsLoadNotice(result, path, problem));
}

// ---- file choice and the two commands --------------------------------------------

COpenFile::COpenFile(IUiHost& host, std::string directory, std::string filter,
                     std::string extension, bool save)
    : m_host(host),
      m_directory(std::move(directory)),
      m_filter(std::move(filter)),
      m_extension(std::move(extension)),
      m_save(save) {}

std::string COpenFile::show() {
    SFileChoice choice;
    choice.save = m_save;
    choice.title = translateMessage(m_save ? msg::kSaveAs : msg::kOpen);
    choice.filter = m_filter;
    choice.defaultExt = m_extension;
    choice.directory = m_directory;
    auto chosen = m_host.chooseFile(choice);
    return chosen ? *chosen : std::string();
}

namespace {

std::string localTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64];
    size_t n = std::strftime(buf, sizeof buf, "%d-%m-%Y-%H:%M:%S", &tm);
    return std::string(buf, n);
}

COpenFile settingsFileChoice(IUiHost& host, bool save) {
    return COpenFile(host, settingsDirectory(), translateMessage(msg::kSettingsFileFilter), "ssf",
                     save);
}

}  // namespace

int saveSettingsToFile(IUiHost& host, CLPGSettings& record) {
    record.m_timeStamp = localTimeStamp();
    std::string path = settingsFileChoice(host, true).show();
    if (path.empty())
        return kSettingsSaveFailed;
    const CLPGSettings copy = record;
    std::string problem;
    if (!writeSettingsFile(path, copy, &problem)) {
        host.tell(CNotice(msg::kSettingsFileWriteFailed, EMsgIcon::Error).verbatim(": " + problem));
        return kSettingsSaveFailed;
    }
    return kSettingsSaved;
}

int loadSettingsFromFile(IUiHost& host, CLPGSettings& target) {
    std::string path = settingsFileChoice(host, false).show();
    if (path.empty())
        return kSettingsLoadFailed;
    return loadSettingsFromPath(host, path, target);
}

int loadSettingsFromPath(IUiHost& host, const std::string& path, CLPGSettings& target,
                         std::vector<std::string>* absentKeys) {
    ESettingsLoad result;
    SSettingsFileProblem problem;
    {
        CWaitWindow wait(host, translateMessage(msg::kLoadingSettingsFromFile));
        result = readSettingsFile(path, target, &problem);
    }
    if (result == ESettingsLoad::Ok) {
        if (absentKeys)
            *absentKeys = std::move(problem.absentKeys);
        return kSettingsLoaded;
    }
    host.tell(settingsLoadNotice(result, path, problem));
    return kSettingsLoadFailed;
}
