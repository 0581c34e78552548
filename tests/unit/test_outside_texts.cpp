// Texts that come from outside the program (the controller, settings files,
// firmware images, the system's file and port names): one decoding rule, every
// output UTF-8, no JSON document that cannot be printed; and the small file
// edges around them (a byte-order mark, a backup's reason, stale temporaries).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/lpgdevdoc.h"
#include "app/settingsbackup.h"
#include "cli/clijson.h"
#include "cli/clioptions.h"
#include "cli/cliuihost.h"
#include "data/settingsfile.h"
#include "file_bytes.h"
#include "lang/langfile.h"
#include "lang/utf.h"
#include "lang_fixture.h"
#include "scoped_env.h"

namespace {

// One row of a decoding table: a label for SCOPED_TRACE, the bytes as they arrive from outside,
// and the text the function under test must return for them.
struct SDecodeCase {
    const char* name;
    std::string raw;
    std::string shown;
};

}  // namespace

// textFrom8bit keeps ASCII and valid UTF-8 as they are and reads any other byte as code page 1250.
// Bytes that code page leaves undefined, and control bytes, become \xNN escapes instead. A lead
// byte without its continuation, as in the \xC5 case, is not UTF-8, so that byte falls back to
// 1250.
TEST(OutsideTexts, EightBitTextsAreDecodedByOneRule) {
    const SDecodeCase cases[] = {
        {"ASCII stays", "GAZMAX 1", "GAZMAX 1"},
        {"code page 1250", "\xA3\xF3" "d\x9F \x8C" "l\xB9sk", "Łódź Śląsk"},
        {"UTF-8 stays UTF-8", "Łódź", "Łódź"},
        {"erased bytes", "\xFF\xFF", "˙˙"},
        {"undefined in 1250", "A\x81" "B\x98", "A\\x81B\\x98"},
        {"control bytes", "a\x01\x7F" "b\tc", "a\\x01\\x7Fb\\x09c"},
        {"a broken UTF-8 sequence is 1250", "\xC5" "A", "ĹA"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textFrom8bit(c.raw), c.shown);
        // For every case here the output must pass isUtf8, even when the input bytes do not.
        EXPECT_TRUE(isUtf8(textFrom8bit(c.raw)));
        // A second decoding must be a no-op: the first output is UTF-8 with ASCII escapes, which
        // the decoder keeps. A caller that decodes an already decoded text therefore cannot mangle
        // it.
        EXPECT_EQ(textFrom8bit(textFrom8bit(c.raw)), textFrom8bit(c.raw)) << "decoding twice changes nothing";
    }
}

// utf8Escaped has no code page fallback. Any byte outside a valid UTF-8 sequence is shown as \xNN,
// including a cut sequence and an encoded surrogate, so a name in another encoding stays visible
// as its raw bytes.
TEST(OutsideTexts, NamesKeepTheirUtf8AndShowOtherBytes) {
    const SDecodeCase cases[] = {
        {"UTF-8 path", "/home/łukasz/a.ssf", "/home/łukasz/a.ssf"},
        {"a Latin-2 path", "/tmp/\xB3" "a.img", "/tmp/\\xB3a.img"},
        {"0xFF", "\xFF", "\\xFF"},
        {"a cut sequence", "a\xE2\x82", "a\\xE2\\x82"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8Escaped(c.raw), c.shown);
    }
    // A message on stderr quoting such a name is UTF-8 too.
    EXPECT_EQ(CCliUiHost::plainText("Cannot read: /tmp/\xFF"), "Cannot read: /tmp/\\xFF");
}

// printableText is for one-line output. It escapes C0 controls, DEL and C1 controls encoded in
// UTF-8, keeps letters and NBSP, and escapes non-UTF-8 bytes without guessing a code page.
// hasControlCharacters does not count those non-UTF-8 bytes as controls.
TEST(OutsideTexts, TextsForOneLineShowEveryControlCharacter) {
    struct SCase {
        const char* name;
        std::string raw;
        std::string shown;
        bool control;
    };
    const SCase cases[] = {
        {"plain", "WX 1234A", "WX 1234A", false},
        {"UTF-8 letters stay", "Zażółć Jaźń", "Zażółć Jaźń", false},
        {"TAB", "WX\t1", "WX\\x091", true},
        {"line feed and carriage return", "a\nb\rc", "a\\x0Ab\\x0Dc", true},
        {"ESC sequence", "\x1B[31mred", "\\x1B[31mred", true},
        {"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7F", true},
        {"C1 control CSI", "a\xC2\x9B" "2J", "a\\xC2\\x9B2J", true},
        {"NBSP is no control", "a\xC2\xA0" "b", "a\xC2\xA0" "b", false},
        {"bytes that are no UTF-8", "\xA3\xF3" "d", "\\xA3\\xF3d", false},
        {"empty", "", "", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printableText(c.raw), c.shown);
        EXPECT_EQ(hasControlCharacters(c.raw), c.control);
        // After escaping no control character may remain and the text must be UTF-8, so a TAB,
        // line break or ESC sequence in the input cannot reach the terminal.
        EXPECT_FALSE(hasControlCharacters(printableText(c.raw)));
        EXPECT_TRUE(isUtf8(printableText(c.raw)));
    }
}

// Every JSON builder gets fields holding bytes that are not UTF-8. dump must neither throw nor
// yield anything but UTF-8, so each builder must decode its outside texts before they enter the
// document.
TEST(OutsideTexts, EveryJsonDocumentWithForeignBytesPrints) {
    const std::string bad = "\xA3\xF3" "d\x9F\xFF\x81";
    CLPGSettings s;
    s.m_devInfo.m_serial = "ABC1\xB3\xFF";
    s.m_carInfo.m_vendor = bad;
    s.m_advancedSetup.m_mountService = "\x8C" "LUSARZ";
    s.m_advancedSetup.m_mountFlags = 1;
    SFirmwareHeader h;
    h.freeText = "\xFF\xFF\xFF";
    h.familyName = "ORB\xA5NA";
    SFwInfoJson f;
    f.file = "/tmp/\xFF.img";
    f.header = true;
    // One backup entry whose path and serial both carry foreign bytes, so backupsJson sees both
    // kinds of field.
    std::vector<CLPGDevDoc::SRestoreEntry> backups(1);
    backups[0].backup.path = "/b/\xFF";
    backups[0].backup.serial = s.m_devInfo.m_serial;
    CLPGSettings other;

    const TCliJson docs[] = {
        portsJson({"/dev/tty\xFF"}),
        devInfoJson(s.m_devInfo, std::string("/dev/pts/\xFE"), true, false),
        settingsEntriesJson(settingsFileEntries(s), {}),
        mountDataJson(s.m_advancedSetup),
        firmwareInfoJson(f, h),
        backupsJson(backups),
        differencesJson(settingsDifferences(s, other)),
    };
    for (const TCliJson& j : docs) {
        std::string text;
        EXPECT_NO_THROW(text = j.dump(2)) << "the strict encoder takes every text";
        EXPECT_TRUE(isUtf8(text));
    }
    // These checks show which rule each field gets. Texts from the controller or a settings file
    // (serial, vendor, mount name, family) are decoded by textFrom8bit. A file name is escaped
    // byte by byte, as utf8Escaped does.
    EXPECT_EQ(devInfoJson(s.m_devInfo, std::nullopt, true, false)["serial"], "ABC1ł˙");
    EXPECT_EQ(settingsEntriesJson(settingsFileEntries(s), {})["m_carInfo.m_vendor"], "Łódź˙\\x81");
    EXPECT_EQ(mountDataJson(s.m_advancedSetup)["name"], "ŚLUSARZ");
    EXPECT_EQ(firmwareInfoJson(f, h)["family"], "ORBĄNA");
    EXPECT_EQ(firmwareInfoJson(f, h)["file"], "/tmp/\\xFF.img");
}

// A leading UTF-8 byte-order mark must be skipped, so the marked copy loads to exactly the entries
// of the plain file.
TEST(OutsideTexts, ASettingsFileWithAByteOrderMarkLoads) {
    CTempDir dir;
    CLPGSettings s;
    s.m_base.m_switchRPM = 1800;
    const std::string plain = dir.file("plain.ssf");
    ASSERT_TRUE(writeSettingsFile(plain, s));
    const std::string marked = dir.file("marked.ssf");
    writeAll(marked, "\xEF\xBB\xBF" + readAll(plain));
    CLPGSettings loaded;
    ASSERT_EQ(readSettingsFile(marked, loaded), ESettingsLoad::Ok);
    EXPECT_EQ(loaded.m_base.m_switchRPM, 1800);
    EXPECT_EQ(settingsFileEntries(loaded), settingsFileEntries(s));
}

// open succeeds on any existing file, even an empty one, and hasEntries tells a file without
// entries apart. Only the case with the FF FE mark followed by UTF-16 little-endian units yields
// an entry.
TEST(OutsideTexts, ALanguageFileWithoutEntriesIsKnownAsDamaged) {
    CTempDir dir;
    const struct {
        const char* name;
        std::string bytes;
        bool entries;
    } cases[] = {
        {"empty", "", false},
        {"byte-order mark only", "\xFF\xFE", false},
        {"UTF-8 text, not UTF-16", "Tak\tYes\tSim\r\n", false},
        {"one entry", "\xFF\xFE" + unitsToUtf16leBytes(u"Tak\tYes\tSim\r\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.writeBytes("PORTUGAL.csv", c.bytes);
        CLangFile f;
        ASSERT_TRUE(f.open(dir.file("PORTUGAL.csv")));
        EXPECT_EQ(f.hasEntries(), c.entries);
    }
    // A missing file fails to open and then reports no entries either.
    CLangFile missing;
    EXPECT_FALSE(missing.open(dir.file("none.csv")));
    EXPECT_FALSE(missing.hasEntries());
}

// A successful writeBackup also removes temporaries older than some age and keeps recent ones. A
// folder without write permission makes it return WriteFailed with the system's reason text in
// problem.
TEST(OutsideTexts, ABackupThatCannotBeWrittenSaysWhyAndStaleTemporariesGo) {
    CTempDir dir;
    CScopedEnv env;
    env.set("XDG_DATA_HOME", dir.path());
    CLPGSettings s;
    s.m_devInfo.m_serial = "ABC1234";
    std::string path, problem;
    ASSERT_EQ(writeBackup(s, path, false, &problem), EBackupResult::Written) << problem;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();

    // A temporary file of a killed backup an hour ago goes; a fresh one stays.
    // Both the names of this program's writes and those of older ones.
    for (const auto& [staleName, freshName] :
         {std::pair{"2026-01-01-120000.ssf.tmp123456", "2026-01-01-120001.ssf.tmp654321"},
          std::pair{"2026-01-01-120000.ssf.tmp-Ab12yZ", "2026-01-01-120001.ssf.tmp-x9Q0bC"}}) {
        SCOPED_TRACE(staleName);
        const std::filesystem::path stale = folder / staleName;
        const std::filesystem::path fresh = folder / freshName;
        writeAll(stale.string(), "half");
        writeAll(fresh.string(), "half");
        // Only the stale file is set one hour back; the fresh one keeps the current time. The
        // cleanup must therefore go by age, not by name alone. The two pairs cover a digit suffix
        // and a mixed-letter suffix after ".tmp".
        std::filesystem::last_write_time(stale,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        ASSERT_EQ(writeBackup(s, path, false, &problem), EBackupResult::Written) << problem;
        EXPECT_FALSE(std::filesystem::exists(stale));
        EXPECT_TRUE(std::filesystem::exists(fresh));
    }

    // A folder that cannot be written: the reason is named with the file.
    if (::geteuid() != 0) {
        // The folder becomes read and search only; root ignores these bits, which is why the step
        // is skipped for euid 0.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        problem.clear();
        EXPECT_EQ(writeBackup(s, path, false, &problem), EBackupResult::WriteFailed);
        EXPECT_NE(problem.find(std::strerror(EACCES)), std::string::npos) << problem;
        // owner_all is restored so the files in the folder can be removed when the test ends.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
}

// ---- the documents agree on --json ---------------------------------------------------------------

namespace {

// The command names in the first "(...)" or ": ..." list after `marker`.
std::set<std::string> commandsAfter(const std::string& text, const std::string& marker, const std::string& end) {
    // Returns the words of lowercase letters and hyphens, two or more characters long, between the
    // marker and the first `end` after it, with "and" dropped. For "JSON (ports, info and adjust)"
    // with marker "JSON (" and end ")" it gives {adjust, info, ports}. A missing marker gives an
    // empty set. A missing end leaves `to` at npos, and substr then takes the rest of the text.
    std::set<std::string> out;
    const size_t from = text.find(marker);
    if (from == std::string::npos)
        return out;
    const size_t to = text.find(end, from + marker.size());
    const std::string list = text.substr(from + marker.size(), to - from - marker.size());
    std::regex word(R"([a-z][a-z-]+)");
    for (std::sregex_iterator it(list.begin(), list.end(), word), e; it != e; ++it)
        if (it->str() != "and")
            out.insert(it->str());
    return out;
}

}  // namespace

TEST(OutsideTexts, HelpReadmeAndManualPageNameTheSameJsonCommands) {
    std::ostringstream help, err;
    const char* argv[] = {"q385ctl", "--help"};
    parseCommandLine(2, argv, help, err);
    // Whitespace runs collapse to one space, so a list wrapped over several help lines still
    // follows its marker directly.
    const std::string helpText = std::regex_replace(help.str(), std::regex(R"(\s+)"), " ");
    const std::set<std::string> fromHelp = commandsAfter(helpText, "Print results as JSON (", ")");
    ASSERT_FALSE(fromHelp.empty()) << helpText;
    // adjust must be among the commands the help lists, not only the read-only ones.
    EXPECT_TRUE(fromHelp.count("adjust")) << "adjust prints JSON too";

    // The README also drops backticks, so a command set in code style is read as a plain word.
    const std::string readme = std::regex_replace(readAll(std::string(Q385_SOURCE_DIR) + "/README.md"),
                                                  std::regex(R"([`\s]+)"), " ");
    EXPECT_EQ(commandsAfter(readme, "--json (JSON results for", ";"), fromHelp);

    const std::string page = std::regex_replace(
        readAll(std::string(Q385_SOURCE_DIR) + "/packaging/man/q385ctl.1"), std::regex(R"(\s+)"), " ");
    // The manual page ends its list at "(", so the set must equal the one from the help exactly.
    EXPECT_EQ(commandsAfter(page, "Print results as JSON:", "("), fromHelp);
}
