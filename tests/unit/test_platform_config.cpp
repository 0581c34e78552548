/*
 * Tests for the platform layer: an INI-style key store under the XDG config home that keeps the
 * last serial port and the mount service name, the lookup of resource and settings directories,
 * the machine stamp read from a machine-id file, and the mapping of locale names to Windows
 * language ids. The ConfigStore fixture gives each test its own temporary root, points
 * XDG_CONFIG_HOME and XDG_DATA_HOME into it, and fills a port catalogue with sixteen user paths
 * with scanning off, so that port numbers map to known paths. Tests write store files directly,
 * call the free getters and setters or a CRegistryStore, and compare the file text byte for byte.
 * Write failures are forced through the store's before-commit hook, once in a forked child that is
 * killed inside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "lang/language.h"
#include "platform/directories.h"
#include "platform/machinestamp.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "platform/userlocale.h"
#include "scoped_env.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string rather than
// an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Parent directories are made first so that a store path under a fresh temporary root can be
// written; binary mode keeps "\r\n" and NUL bytes of test content exactly as given.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A private config and data home for each test.
class ConfigStore : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so after the call tmpl holds the path of the
        // directory it created.
        std::string tmpl = ::testing::TempDir() + "q385cfgXXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_root = tmpl;
        // The code under test finds both the store and the settings directory from these
        // variables, so every test works only inside m_root.
        m_env.set("XDG_CONFIG_HOME", (m_root / "config").c_str());
        m_env.set("XDG_DATA_HOME", (m_root / "data").c_str());
        // The path the store is expected to use, checked against the code rather than handed to
        // it.
        m_store = m_root / "config" / "orbina-q385" / "registry.ini";
        // Ports 1 .. 16 with paths of their own, so that a remembered port is a path.
        m_catalogue.setNoScan(true);
        // Port n is portPath(n), numbered from 1, so a stored path can be turned back into its
        // number.
        for (int n = 1; n <= 16; ++n)
            m_catalogue.addUserPath(portPath(n));
    }
    // The error_code overload keeps a failed removal from throwing during teardown.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    static std::string portPath(int n) { return "/dev/q385-test-port" + std::to_string(n); }
    // Counts files whose names contain ".tmp-" beside the store; the store's directory must
    // already exist or the iterator throws.
    size_t tempFilesLeft() const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(m_store.parent_path()))
            if (e.path().filename().string().find(".tmp-") != std::string::npos)
                ++n;
        return n;
    }

    CScopedEnv m_env;
    fs::path m_root;
    fs::path m_store;
    CPortCatalogue m_catalogue;
};

// Values count only under this section header; the cases below show that keys in other sections or
// before any header are not read.
const char* const kHeader = "[Software\\ORBINA Q385]\n";

}  // namespace

TEST_F(ConfigStore, StoreLivesUnderTheConfigHome) {
    // With no config home the store falls back to HOME/.config; a relative XDG_CONFIG_HOME is
    // treated as unset.
    EXPECT_EQ(CRegistryStore::defaultPath(), m_store.string());
    m_env.set("XDG_CONFIG_HOME", nullptr);
    m_env.set("HOME", "/home/fitter");
    EXPECT_EQ(CRegistryStore::defaultPath(), "/home/fitter/.config/orbina-q385/registry.ini");
    m_env.set("XDG_CONFIG_HOME", "relative/dir");  // not absolute: ignored
    EXPECT_EQ(CRegistryStore::defaultPath(), "/home/fitter/.config/orbina-q385/registry.ini");
}

TEST_F(ConfigStore, LastPortReadsAListedPathOrAnOlderNumber) {
    struct Case {
        std::optional<std::string> file;  // nothing: no file at all
        int port;
    };
    // A number must be plain digits in range, with spaces around key and value and a trailing CR
    // ignored; "COM3" gives 3, a listed path gives its current catalogue number, and anything else
    // gives 0, meaning no preference.
    const Case cases[] = {
        {std::nullopt, 0},
        {std::string(kHeader) + "Last RS nr=3\n", 3},
        {std::string(kHeader) + "Last RS nr=abc\n", 0},
        {std::string(kHeader) + "Last RS nr=\n", 0},
        {std::string(kHeader) + "Last RS nr=12x\n", 0},
        {std::string(kHeader) + "Last RS nr=-4\n", 0},
        {std::string(kHeader) + "Last RS nr=99999999999\n", 0},
        {std::string(kHeader) + "Last RS nr= 7 \n", 7},
        {std::string(kHeader) + "Last RS nr=5\r\n", 5},  // edited on another system
        {std::string(kHeader) + "Last RS nr = 14\n", 14},
        {"[Other]\nLast RS nr=3\n", 0},  // another section's value is not ours
        {"Last RS nr=3\n", 0},
        {std::string(kHeader) + "Last RS nr=4\n[Other]\nLast RS nr=9\n", 4},
        {std::string("\xff\xfe\x00garbage\n", 11) + kHeader + "Last RS nr=6\n", 6},
        // Older versions wrote the number, some as "COM3".
        {std::string(kHeader) + "Last RS nr=COM3\n", 3},
        {std::string(kHeader) + "Last RS nr=COM\n", 0},
        {std::string(kHeader) + "Last RS nr=COMx\n", 0},
        // A path: its number in the catalogue now; not listed: no preference.
        {std::string(kHeader) + "Last RS nr=" + portPath(9) + "\n", 9},
        {std::string(kHeader) + "Last RS nr= " + portPath(2) + " \n", 2},
        {std::string(kHeader) + "Last RS nr=/dev/q385-not-listed\n", 0},
        {std::string(kHeader) + "Last RS nr=dev/relative\n", 0},
    };
    // The store is removed before each case so that no case reads a file left by the previous one.
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::error_code ec;
        fs::remove(m_store, ec);
        if (cases[i].file)
            writeFile(m_store, *cases[i].file);
        EXPECT_EQ(getLastPort(m_catalogue), cases[i].port) << "case " << i;
    }
}

TEST_F(ConfigStore, SetLastPortWritesThePathAndKeepsTheOtherValue) {
    // Set first, so the checks show that storing the port keeps this value and that keys appear in
    // the order they were first written.
    setMountServiceName("Warsztat Nowak");
    setLastPort(m_catalogue, 7);
    EXPECT_EQ(readFile(m_store),
              std::string(kHeader) + "Mount Service Name=Warsztat Nowak\nLast RS nr=" + portPath(7) + "\n");
    EXPECT_EQ(getLastPortPath(), portPath(7));
    setLastPort(m_catalogue, 12);
    EXPECT_EQ(getLastPort(m_catalogue), 12);
    // The same device under another number (another port named ahead of it)
    // is still the one remembered.
    m_catalogue.setUserPaths({"/dev/q385-named-first", portPath(12)});
    EXPECT_EQ(getLastPort(m_catalogue), 2);
    // A number beyond the list stores nothing.
    setLastPort(m_catalogue, 5);
    // With only two paths in the catalogue, port 5 has no path, so the path of port 12 stays
    // stored.
    EXPECT_EQ(getLastPortPath(), portPath(12));
    EXPECT_EQ(getMountServiceName(), "Warsztat Nowak");
    // A successful write leaves no temporary file behind.
    EXPECT_EQ(tempFilesLeft(), 0u);
}

TEST_F(ConfigStore, MountServiceNameEmptyCountsAsMissing) {
    EXPECT_EQ(getMountServiceName(), "");
    writeFile(m_store, std::string(kHeader) + "Mount Service Name=\n");
    EXPECT_EQ(getMountServiceName(), "");
    setMountServiceName("Auto-Gaz  Sp. z o.o.");  // spaces kept as given
    EXPECT_EQ(getMountServiceName(), "Auto-Gaz  Sp. z o.o.");
}

TEST_F(ConfigStore, LineEndsInAValueCannotBreakTheFile) {
    setLastPort(m_catalogue, 3);
    // Each value holds a line end, a CR, a backslash or a literal backslash-n; it must read back
    // unchanged while the file keeps exactly three newlines (header, name line, port line), so the
    // store has to escape these characters rather than write them raw.
    const std::string values[] = {
        "first\nsecond",
        "x\n[Software\\ORBINA Q385]\nLast RS nr=9",
        "C:\\Serwis\\new\r\nline\\",
        "\\n stays two characters",
    };
    for (const std::string& v : values) {
        setMountServiceName(v);
        EXPECT_EQ(getMountServiceName(), v);
        EXPECT_EQ(getLastPort(m_catalogue), 3);
        const std::string text = readFile(m_store);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
    }
    // A single backslash written by hand is read as it stands.
    writeFile(m_store, std::string(kHeader) + "Mount Service Name=C:\\Serwis\\x\n");
    EXPECT_EQ(getMountServiceName(), "C:\\Serwis\\x");
}

TEST_F(ConfigStore, WriteKeepsEverythingElseInTheFile) {
    // A comment, a foreign section, blank lines, a duplicate key and an unknown key, all of which
    // a write must leave where they are.
    const std::string before = std::string("; kept by hand\n[Other]\nA=1\n\n") + kHeader +
                               "Last RS nr=2\nLast RS nr=8\nUnknown value=x\n\n[Tail]\nB=2\n";
    writeFile(m_store, before);
    setLastPort(m_catalogue, 5);
    setMountServiceName("Serwis");
    // The first "Last RS nr" is replaced in place, the duplicate is dropped, the unknown key
    // stays, and the new key is appended at the end of our section, before the blank line and the
    // next section.
    EXPECT_EQ(readFile(m_store),
              std::string("; kept by hand\n[Other]\nA=1\n\n") + kHeader +
                  "Last RS nr=" + portPath(5) + "\nUnknown value=x\nMount Service Name=Serwis\n\n[Tail]\nB=2\n");
}

// A file edited by hand with stray CRs reads the same before and after a
// write: a value stored is found again, and the others keep their section.
TEST_F(ConfigStore, StrayCarriageReturnsDoNotMoveValuesBetweenSections) {
    // Stray CRs both inside and at the ends of lines; if they were taken as line breaks, keys
    // could seem to sit in a different section.
    const struct {
        const char* file;
        const char* other;  // a value of another section, never ours
    } cases[] = {
        {"[Software\\ORBINA Q385]\r\nLast RS nr=3\r\n[Other]\r\r\nx=1\n", "x"},
        {"[Other]\r\r\r\ny=2\r\r\n[Software\\ORBINA Q385]\r\r\nLast RS nr=3\r\r", "y"},
    };
    for (const auto& c : cases) {
        writeFile(m_store, c.file);
        CRegistryStore store;
        EXPECT_EQ(store.getString("Last RS nr"), "3") << c.file;
        // The key belongs to the other section, so it must not be visible through this store.
        EXPECT_EQ(store.getString(c.other), std::nullopt) << c.file;
        ASSERT_TRUE(store.setString("Mount Service Name", "Auto-Gaz")) << c.file;
        EXPECT_EQ(store.getString("Mount Service Name"), "Auto-Gaz") << readFile(m_store);
        EXPECT_EQ(store.getString("Last RS nr"), "3") << readFile(m_store);
        EXPECT_EQ(store.getString(c.other), std::nullopt) << readFile(m_store);
    }
}

TEST_F(ConfigStore, CrashBeforeTheRenameLeavesTheOldFile) {
    setLastPort(m_catalogue, 4);
    setMountServiceName("Stary");
    const std::string before = readFile(m_store);

    // The writer dies between writing the new content and putting it in place.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes through its own store, and the hook kills it with SIGKILL before the
        // new content is put in place, so no cleanup code runs; _exit is reached only if the hook
        // never fires, which then fails the WIFSIGNALED check.
        CRegistryStore store;
        store.setBeforeCommitHook([](const std::string&) { raise(SIGKILL); });
        store.setString("Last RS nr", "9");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    // The parent sees the old content unchanged and exactly one leftover temporary file from the
    // killed write.
    EXPECT_EQ(readFile(m_store), before);
    EXPECT_EQ(tempFilesLeft(), 1u);  // the crash left its temp file
    EXPECT_EQ(getLastPort(m_catalogue), 4);
    EXPECT_EQ(getMountServiceName(), "Stary");
    // The leftover does not get in the way of the next write.
    setLastPort(m_catalogue, 6);
    EXPECT_EQ(getLastPort(m_catalogue), 6);
    EXPECT_EQ(getMountServiceName(), "Stary");
}

TEST_F(ConfigStore, FailedReplaceIsReportedAndLeavesTheOldFile) {
    setLastPort(m_catalogue, 4);
    const std::string before = readFile(m_store);
    CRegistryStore store;
    // The hook deletes the temporary file before the commit, so the replace fails; setString must
    // return false and leave the old file with no temporary copy.
    store.setBeforeCommitHook([](const std::string& tmp) { fs::remove(tmp); });
    EXPECT_FALSE(store.setString("Last RS nr", "9"));
    EXPECT_EQ(readFile(m_store), before);
    EXPECT_EQ(tempFilesLeft(), 0u);

    // Keys containing '=' or a newline, and the empty key, are refused without touching the file.
    EXPECT_FALSE(store.setString("Bad=name", "1"));
    EXPECT_FALSE(store.setString("Bad\nname", "1"));
    EXPECT_FALSE(store.setString("", "1"));
    EXPECT_EQ(readFile(m_store), before);
}

TEST_F(ConfigStore, UnreadableStoreReadsEmptyAndWritesAreIgnored) {
    // A directory at the store path makes reads return defaults and writes return false, and
    // setLastPort raises nothing.
    fs::create_directories(m_store);  // a directory where the file should be
    EXPECT_EQ(getLastPort(m_catalogue), 0);
    EXPECT_EQ(getMountServiceName(), "");
    EXPECT_FALSE(CRegistryStore().setString("Last RS nr", "3"));
    setLastPort(m_catalogue, 3);  // ignored, no exception
    EXPECT_EQ(getLastPort(m_catalogue), 0);
}

TEST_F(ConfigStore, SettingsDirectoryIsCreatedOnDemand) {
    // The settings directory is returned with a trailing slash and created if missing.
    const std::string dir = settingsDirectory();
    EXPECT_EQ(dir, (m_root / "data" / "orbina-q385" / "Settings").string() + "/");
    EXPECT_TRUE(fs::is_directory(dir));

    // A file in the way: the path is still returned, nothing is raised.
    writeFile(m_root / "blocked", "x");
    // A regular file where a parent directory should be makes creation fail, yet the path is still
    // built and returned.
    m_env.set("XDG_DATA_HOME", (m_root / "blocked").c_str());
    const std::string blocked = settingsDirectory();
    EXPECT_EQ(blocked, (m_root / "blocked" / "orbina-q385" / "Settings").string() + "/");
    EXPECT_FALSE(fs::exists(blocked));

    // An empty XDG_DATA_HOME counts as unset, so HOME/.local/share is used.
    m_env.set("XDG_DATA_HOME", "");
    m_env.set("HOME", m_root.c_str());
    EXPECT_EQ(settingsDirectory(),
              (m_root / ".local" / "share" / "orbina-q385" / "Settings").string() + "/");
}

// ------------------------------------------------------ resource directories

// A program of the build tree finds the manual, the language files and the
// firmware in the tree's share/, the first two made or linked by the build.
TEST(Directories, ProgramsOfTheBuildTreeFindEveryResourceInIt) {
    // Q385_BIN_DIR is the build tree's directory, fixed at build time; Firmware is only checked as
    // a directory, since its file name is empty.
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"Doc", "en/index.html"}, {"OB_Lang", "PORTUGAL.csv"}, {"Firmware", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = resourceDirectory(c.name);
        EXPECT_EQ(dir, std::string(Q385_BIN_DIR) + "/share/" + c.name + "/");
        EXPECT_TRUE(fs::is_directory(dir));
        if (*c.file)
            EXPECT_TRUE(fs::is_regular_file(dir + c.file));
    }
    EXPECT_EQ(defaultLanguageDirectory(), std::string(Q385_BIN_DIR) + "/share/OB_Lang");
}

TEST(Directories, ResourcesAreLookedUpBesideTheProgramThenInShare) {
    // /proc/self/exe links to the running test binary, which gives the directory resources are
    // searched beside.
    const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(executableDirectory(), exeDir.string() + "/");

    // The process id in the name keeps it from matching any existing directory.
    const std::string name = "q385res" + std::to_string(getpid());
    const fs::path beside = exeDir / name;
    const fs::path shared = (exeDir.parent_path() / "share" / "orbina-q385" / name);
    const std::vector<std::string> candidates = resourceCandidates(name);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], beside.string() + "/");
    EXPECT_EQ(candidates[1], shared.lexically_normal().string() + "/");
    // Run from the build tree: its share/ last, found by the tree's mark, not compiled in.
    EXPECT_EQ(buildTreeDirectory(), std::string(Q385_BIN_DIR) + "/");
    EXPECT_EQ(candidates[2], std::string(Q385_BIN_DIR) + "/share/" + name + "/");

    // With none of the candidates present, the first is returned; once directories exist, the
    // first existing one in candidate order wins.
    EXPECT_EQ(resourceDirectory(name), candidates[0]);  // none exists: the first
    fs::create_directories(shared);
    EXPECT_EQ(resourceDirectory(name), candidates[1]);
    fs::create_directories(beside);
    EXPECT_EQ(resourceDirectory(name), candidates[0]);
    fs::remove(beside);
    fs::remove(shared);
    std::error_code ec;
    // Removal through the error_code overload fails quietly when the directory is not empty, so
    // only directories this test made are removed.
    fs::remove(shared.parent_path(), ec);  // only when empty
    fs::remove(shared.parent_path().parent_path(), ec);
}

// ------------------------------------------------------------ machine stamp

TEST(MachineStamp, FirstEightHexDigitsOfTheMachineId) {
    // The first eight characters must be hex digits and are read case-insensitively as a 32-bit
    // stamp; fewer digits, a non-hex character, an empty file or no file gives false.
    struct Case {
        std::optional<std::string> content;
        bool ok;
        uint32_t stamp;
    };
    const Case cases[] = {
        {"0123abcdef4567890123456789abcdef\n", true, 0x0123ABCDu},
        {"DEADBEEF", true, 0xDEADBEEFu},
        {"ffffffff00000000000000000000000\n", true, 0xFFFFFFFFu},
        {"1234567\n", false, 0},
        {"12g45678aaaa\n", false, 0},
        {"", false, 0},
        {std::nullopt, false, 0},  // no such file
    };
    std::string tmpl = ::testing::TempDir() + "q385midXXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path file = fs::path(tmpl) / "machine-id";
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::error_code ec;
        fs::remove(file, ec);
        if (cases[i].content)
            writeFile(file, *cases[i].content);
        // Preset so the test can show that a failed read leaves the caller's stamp unchanged.
        uint32_t stamp = 0x5A5A5A5Au;  // the previous stamp
        EXPECT_EQ(machineStampFromFile(file.string(), stamp), cases[i].ok) << "case " << i;
        EXPECT_EQ(stamp, cases[i].ok ? cases[i].stamp : 0x5A5A5A5Au) << "case " << i;
    }
    fs::remove_all(tmpl);
}

// ------------------------------------------------------------------ locale

TEST(Locale, LocaleNamesGiveWindowsLanguageIds) {
    struct Case {
        const char* locale;
        uint16_t id;
    };
    // The territory picks the id and codeset and @modifier are ignored, except @latin, which picks
    // its own id; case and a hyphen separator are accepted, a bare or unknown-territory language
    // gives its main id, and C, POSIX, empty and unknown names give 1033.
    const Case cases[] = {
        {"pl_PL.UTF-8", 1045}, {"en_US.UTF-8", 1033}, {"en_GB.UTF-8", 2057},
        {"ru_RU.UTF-8", 1049}, {"it_IT", 1040},       {"de_DE.UTF-8@euro", 1031},
        {"de_AT.UTF-8", 3079}, {"de_CH", 2055},       {"th_TH.UTF-8", 1054},
        {"tr_TR.UTF-8", 1055}, {"es_ES.UTF-8", 3082}, {"es_MX.UTF-8", 2058},
        {"es_AR", 11274},      {"es_PR", 20490},      {"pt_BR.UTF-8", 1046},
        {"pt_PT.UTF-8", 2070}, {"zh_CN.UTF-8", 2052}, {"zh_TW.UTF-8", 1028},
        {"zh_HK.UTF-8", 3076}, {"zh_SG", 4100},       {"zh_MO", 5124},
        {"fr_FR.UTF-8", 1036}, {"uk_UA.UTF-8", 1058}, {"cs_CZ", 1029},
        {"de", 1031},          {"es", 3082},          {"pl", 1045},
        {"tr_CY.UTF-8", 1055},  // territory unknown here: the language's main id
        {"PL_pl", 1045},       {"pt-BR", 1046},       {"sr_RS@latin", 10266},
        {"C", 1033},           {"C.UTF-8", 1033},     {"POSIX", 1033},
        {"", 1033},            {"xx_YY", 1033},       {"eo", 1033},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageIdForLocale(c.locale), c.id) << c.locale;
}

// The first set variable among LC_ALL, LC_MESSAGES and LANG decides; an empty value counts as
// unset, and LC_ALL=C yields 1033 without looking further.
TEST(Locale, UserLanguageFollowsTheLocaleVariablesInOrder) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        uint16_t id;
    };
    const Case cases[] = {
        {"es_MX.UTF-8", nullptr, "pl_PL.UTF-8", 2058},    // LC_ALL beats LANG
        {"", "ru_RU.UTF-8", "pl_PL.UTF-8", 1049},         // empty counts as unset
        {nullptr, "en_GB.UTF-8", "de_DE.UTF-8", 2057},    // LC_MESSAGES beats LANG
        {nullptr, nullptr, "pt_BR.UTF-8", 1046},
        {nullptr, nullptr, "C", 1033},
        {nullptr, nullptr, nullptr, 1033},
        {"C", "pl_PL.UTF-8", "pl_PL.UTF-8", 1033},        // LC_ALL=C wins
    };
    for (const Case& c : cases) {
        // A fresh CScopedEnv for each case, so the variables set by one case are not seen by the
        // next.
        CScopedEnv env;
        env.set("LC_ALL", c.lcAll);
        env.set("LC_MESSAGES", c.lcMessages);
        env.set("LANG", c.lang);
        EXPECT_EQ(userLanguageId(), c.id)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}
