// q385-langtool: the translation catalogues (po/<code>.po) and what the build
// makes of them.
//
//   q385-langtool tables CATALOGUE.po FUNCTION OUT.cpp
//       writes the translation table of a table language (English ... Spanish)
//       as C++: the catalogue's translated entries, returned by FUNCTION
//   q385-langtool csv [--complete] CATALOGUE.po ENGLISH.po OUT.csv
//       writes a language file (Portuguese, Chinese: UTF-16LE, BOM, CR LF) from
//       a catalogue, with the English texts of ENGLISH.po beside; texts without
//       a translation are left out (they show in Polish); --complete fails
//       when any text is untranslated
//   q385-langtool check CATALOGUE.po...
//       fails when a catalogue lacks a text of the program or holds an entry of
//       none; untranslated entries are counted and listed, not failed
//   q385-langtool missing CATALOGUE.po
//       lists the texts a catalogue does not translate yet (exit 1 when any)
//   q385-langtool update [--english EN.po] CATALOGUE.po...
//       brings catalogues up to messages.def and controls.def: new texts get an
//       empty entry, translations and translator comments stay, entries of
//       texts the program no longer has are dropped, the English text is
//       written beside each entry as a note

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "langcatalogue.h"

namespace {

int usage() {
    std::cerr << "usage: q385-langtool tables CATALOGUE.po FUNCTION OUT.cpp\n"
                 "       q385-langtool csv [--complete] CATALOGUE.po ENGLISH.po OUT.csv\n"
                 "       q385-langtool check CATALOGUE.po...\n"
                 "       q385-langtool missing CATALOGUE.po\n"
                 "       q385-langtool update [--english EN.po] CATALOGUE.po...\n";
    return 2;
}

bool load(const std::string& path, SCatalogue& catalogue) {
    std::string error;
    if (readCatalogue(path, catalogue, &error))
        return true;
    std::cerr << error;
    return false;
}

std::string describe(const SCatalogueKey& k) {
    return (k.control ? "control " + k.context : "message " + std::string(k.name)) + "\t" +
           escapeLangText(k.polish);
}

// Writes `text` to `path` through a temporary file renamed over it when complete.
bool writeWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::cerr << "cannot write " << temporary << "\n";
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::cerr << "cannot replace " << path << ": " << ec.message() << "\n";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

int cmdTables(const std::vector<std::string>& args) {
    if (args.size() != 3)
        return usage();
    SCatalogue catalogue;
    if (!load(args[0], catalogue))
        return 1;
    const std::string origin = std::filesystem::path(args[0]).filename().string();
    return writeWhole(args[2], tableSource(catalogue, args[1], origin)) ? 0 : 1;
}

int cmdCsv(std::vector<std::string> args) {
    bool complete = false;
    if (!args.empty() && args[0] == "--complete") {
        complete = true;
        args.erase(args.begin());
    }
    if (args.size() != 3)
        return usage();
    SCatalogue catalogue;
    SCatalogue english;
    if (!load(args[0], catalogue) || !load(args[1], english))
        return 1;
    size_t missing = 0;
    const std::vector<SLangFileRow> rows = languageFileRows(catalogue, english, &missing);
    if (complete && missing) {
        std::cerr << missing << " texts have no translation; nothing written\n";
        return 1;
    }
    std::string error;
    if (!writeLangFile(args[2], rows, &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}

int cmdCheck(const std::vector<std::string>& args) {
    if (args.empty())
        return usage();
    bool failed = false;
    for (const std::string& path : args) {
        SCatalogue catalogue;
        if (!load(path, catalogue)) {
            failed = true;
            continue;
        }
        const SCatalogueCheck c = checkCatalogue(catalogue);
        for (const SCatalogueKey* k : c.missing)
            std::cout << path << ": missing " << describe(*k) << "\n";
        for (const SCatalogueEntry* e : c.unknown)
            std::cout << path << ": not a text of the program: "
                      << (e->context.empty() ? "" : e->context + "\t") << escapeLangText(e->polish)
                      << "\n";
        for (const SCatalogueKey* k : c.untranslated)
            std::cout << path << ": untranslated " << describe(*k) << "\n";
        for (const std::string& polish : c.conflicting)
            std::cout << path << ": warning: translated differently in different entries "
                         "(a language file keeps the first): "
                      << escapeLangText(polish) << "\n";
        std::cout << path << ": " << catalogueKeys().size() << " texts, " << c.missing.size()
                  << " missing, " << c.unknown.size() << " unknown, " << c.untranslated.size()
                  << " untranslated\n";
        if (!c.missing.empty() || !c.unknown.empty())
            failed = true;
    }
    if (failed)
        std::cout << "run q385-langtool update on the catalogues to bring them up to the program's "
                     "texts\n";
    return failed ? 1 : 0;
}

int cmdMissing(const std::vector<std::string>& args) {
    if (args.size() != 1)
        return usage();
    SCatalogue catalogue;
    if (!load(args[0], catalogue))
        return 1;
    const SCatalogueCheck c = checkCatalogue(catalogue);
    for (const SCatalogueKey* k : c.missing)
        std::cout << describe(*k) << "\n";
    for (const SCatalogueKey* k : c.untranslated)
        std::cout << describe(*k) << "\n";
    const size_t count = c.missing.size() + c.untranslated.size();
    std::cerr << args[0] << ": " << count << " entries to translate\n";
    return count ? 1 : 0;
}

int cmdUpdate(std::vector<std::string> args) {
    std::string englishPath;
    if (args.size() >= 2 && args[0] == "--english") {
        englishPath = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty())
        return usage();
    SCatalogue english;
    if (!englishPath.empty() && !load(englishPath, english))
        return 1;
    const auto sameFile = [](const std::string& a, const std::string& b) {
        std::error_code ec;
        return std::filesystem::equivalent(a, b, ec);
    };
    int result = 0;
    for (const std::string& path : args) {
        SCatalogue existing;
        if (!load(path, existing)) {
            result = 1;
            continue;
        }
        const bool isEnglish = englishPath.empty() || sameFile(path, englishPath);
        std::vector<std::string> dropped;
        const SCatalogue updated = updatedCatalogue(existing, isEnglish ? nullptr : &english, &dropped);
        for (const std::string& d : dropped)
            std::cerr << path << ": dropped (no longer a text of the program): "
                      << escapeLangText(d) << "\n";
        std::string error;
        if (!writeCatalogue(path, updated, &error)) {
            std::cerr << error;
            result = 1;
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const std::string cmd = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (cmd == "tables")
        return cmdTables(args);
    if (cmd == "csv")
        return cmdCsv(args);
    if (cmd == "check")
        return cmdCheck(args);
    if (cmd == "missing")
        return cmdMissing(args);
    if (cmd == "update")
        return cmdUpdate(args);
    return usage();
}
