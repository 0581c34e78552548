// q385-langtool: the texts of the program for translators.
//
//   q385-langtool show [--dir DIR] [--cng] [POLISH_TEXT...]
//       prints messages and a window text in each of the ten languages
//   q385-langtool template [EXISTING.tsv]
//       writes the translation sheet of a file language (UTF-8, TAB columns:
//       Polish, English, translation) to standard output, keeping the
//       translations already in EXISTING.tsv
//   q385-langtool csv [--complete] SHEET.tsv OUT.csv
//       writes a language file (UTF-16LE, BOM, CR LF) from a filled sheet;
//       rows without a translation are left out (they show in Polish);
//       --complete fails when any text is untranslated
//   q385-langtool missing LANG
//       lists the entries a table language (en ru it de th tr es) still lacks

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "errors/ierror.h"
#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"

namespace {

int usage() {
    std::cerr << "usage: q385-langtool show [--dir DIR] [--cng] [POLISH_TEXT...]\n"
                 "       q385-langtool template [EXISTING.tsv]\n"
                 "       q385-langtool csv [--complete] SHEET.tsv OUT.csv\n"
                 "       q385-langtool missing LANG\n";
    return 2;
}

// Every Polish text once, with its English text for the translator.
std::vector<std::pair<std::string, std::string>> catalogueTexts() {
    std::vector<std::pair<std::string, std::string>> r;
    std::set<std::string_view> seen;
    for (const auto& m : msg::all())
        if (seen.insert(m.polish).second)
            r.emplace_back(std::string(m.polish),
                           std::string(messageTranslation(kEnglish, m.polish).value_or("")));
    for (const auto& c : polishControlTexts())
        if (seen.insert(c.text).second)
            r.emplace_back(std::string(c.text),
                           std::string(controlTranslation(kEnglish, c.table, c.id).value_or("")));
    return r;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cols;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        cols.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return cols;
        start = tab + 1;
    }
}

// Reads a sheet: Polish -> translation (both unescaped). Lines starting with
// '#' and lines with fewer than three columns are skipped.
bool readSheet(const std::string& path, std::map<std::string, std::string>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols = splitTabs(line);
        if (cols.size() != 3) {
            std::cerr << path << ":" << number << ": expected 3 TAB-separated columns, found "
                      << cols.size() << "\n";
            continue;
        }
        out.emplace(unescapeLangText(cols[0]), unescapeLangText(cols[2]));
    }
    return true;
}

int cmdTemplate(const std::vector<std::string>& args) {
    std::map<std::string, std::string> existing;
    if (!args.empty() && !readSheet(args[0], existing))
        return 1;
    std::cout << "# Polish\tEnglish\ttranslation (fill the third column; keep \\n, \\r, "
                 "leading and trailing spaces, units and part names)\n";
    for (const auto& [polish, english] : catalogueTexts()) {
        auto it = existing.find(polish);
        std::cout << escapeLangText(polish) << '\t' << escapeLangText(english) << '\t'
                  << (it == existing.end() ? "" : escapeLangText(it->second)) << '\n';
    }
    return 0;
}

int cmdCsv(std::vector<std::string> args) {
    bool complete = false;
    if (!args.empty() && args[0] == "--complete") {
        complete = true;
        args.erase(args.begin());
    }
    if (args.size() != 2)
        return usage();
    std::map<std::string, std::string> sheet;
    if (!readSheet(args[0], sheet))
        return 1;
    std::vector<SLangFileRow> rows;
    size_t missing = 0;
    std::set<std::string> known;
    for (const auto& [polish, english] : catalogueTexts()) {
        known.insert(polish);
        auto it = sheet.find(polish);
        if (it == sheet.end() || it->second.empty()) {
            ++missing;
            continue;
        }
        rows.push_back({polish, english, it->second});
    }
    for (const auto& [polish, text] : sheet)
        if (!known.count(polish))
            std::cerr << "not in the catalogue (left out): " << escapeLangText(polish) << "\n";
    if (complete && missing) {
        std::cerr << missing << " texts have no translation; nothing written\n";
        return 1;
    }
    std::string error;
    if (!writeLangFile(args[1], rows, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cerr << args[1] << ": " << rows.size() << " texts written, " << missing
              << " untranslated\n";
    return 0;
}

int cmdMissing(const std::vector<std::string>& args) {
    if (args.size() != 1)
        return usage();
    int lang = languageFromCode(args[0]);
    if (lang < 1 || lang >= kTableLanguageCount) {
        std::cerr << "not a table language: " << args[0] << "\n";
        return 2;
    }
    size_t missing = 0;
    for (const auto& m : msg::all())
        if (!messageTranslation(lang, m.polish)) {
            ++missing;
            std::cout << "message " << m.name << "\t" << escapeLangText(m.polish) << "\n";
        }
    for (const auto& c : polishControlTexts())
        if (!controlTranslation(lang, c.table, c.id)) {
            ++missing;
            std::cout << "control " << tableInfo(c.table).name << " " << c.id << "\t"
                      << escapeLangText(c.text) << "\n";
        }
    std::cerr << languageName(lang) << ": " << missing << " entries to translate\n";
    return missing ? 1 : 0;
}

int cmdShow(const std::vector<std::string>& args) {
    std::vector<std::string> texts;
    bool cng = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dir" && i + 1 < args.size())
            setLanguageDirectory(args[++i]);
        else if (args[i] == "--cng")
            cng = true;
        else
            texts.push_back(args[i]);
    }
    if (texts.empty())
        texts = {std::string(msg::kNoConnection), std::string(msg::kResettingController)};
    setCngSwitch(cng);
    CSettingsTexts settings;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        setCurrentLanguage(lang);
        std::cout << "[" << languageCode(lang) << "] " << languageName(lang) << ":";
        for (const std::string& t : texts)
            std::cout << " \"" << translateMessage(t) << "\"";
        std::string control;
        try {
            control = settings.text(SettingsId::kFuelType);
        } catch (IError* e) {
            control = "(" + (e ? translateMessage(e->describe()) : std::string("?")) + ")";
            delete e;
        }
        std::cout << " | " << control;
        std::cout << "\n";
    }
    std::cout << "language files: " << languageDirectory() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    std::string cmd = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (cmd == "show")
        return cmdShow(args);
    if (cmd == "template")
        return cmdTemplate(args);
    if (cmd == "csv")
        return cmdCsv(args);
    if (cmd == "missing")
        return cmdMissing(args);
    return usage();
}
