// The files q385ctl leaves: a recording kept after a cut survives the next
// one, customer data is its owner's only, and the workshop copy follows the
// rule of every output file.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class PrivateFilesE2E : public ::testing::Test {
protected:
    std::vector<std::string> env() const { return fastSamplingEnvironment(m_home); }
    std::string dataDir() const { return m_home.path() + "/data/orbina-q385"; }
    SRunResult ctl(const CSimProcess& sim, std::vector<std::string> args, std::chrono::seconds t = 120s) {
        return runProgram(q385ctlPath(), at(sim, std::move(args)), env(), t);
    }
    SRunResult ctl(std::vector<std::string> args) { return runProgram(q385ctlPath(), args, env(), 60s); }

    CE2EHome m_home;
};

}  // namespace

TEST_F(PrivateFilesE2E, ARecordingKeptAfterACutSurvivesTheNextOne) {
    CSimProcess sim({"--serial", "ORB8880001"});
    ASSERT_FALSE(sim.port().empty());
    const std::string dir = m_home.file("rec");
    fs::create_directories(dir);
    const std::string file = dir + "/k.tsv";

    // Killed while recording: the samples so far stay in a .part file beside it.
    SRunResult r = ctl(sim, {"monitor", "--format", "tsv", "--record", file}, 3s);
    EXPECT_EQ(r.status, -1) << "killed";
    std::vector<std::string> names = namesIn(dir);
    ASSERT_EQ(names.size(), 1u);
    const std::string part = dir + "/" + names[0];
    EXPECT_EQ(names[0].rfind("k.tsv.", 0), 0u) << names[0];
    EXPECT_EQ(fs::path(part).extension(), ".part");
    const std::string kept = readAll(part);
    ASSERT_GT(linesOf(kept).size(), 3u) << "samples were recorded before the cut";

    // The same command again: a recording of its own; the kept samples stay.
    r = ctl(sim, {"monitor", "-n", "3", "--format", "tsv", "--record", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesOf(readAll(file)).size(), 3u);
    EXPECT_EQ(readAll(part), kept) << "the earlier samples are untouched";
    EXPECT_EQ(namesIn(dir).size(), 2u);
}

TEST_F(PrivateFilesE2E, CustomerDataIsItsOwnersOnlyAndAReplacedFileKeepsItsMode) {
    CSimProcess sim({"--serial", "ORB8880002"});
    ASSERT_FALSE(sim.port().empty());
    // A fresh start: the data folder, the backup and the workshop copy.
    SRunResult r = ctl(sim, {"set", "m_base.m_switchRPM=1600"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(modeOf(dataDir()), 0700u);
    const std::vector<std::string> backups = namesIn(dataDir() + "/Backups/ORB8880002");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(modeOf(dataDir() + "/Backups/ORB8880002/" + backups[0]), 0600u);
    const std::string copy = m_home.file("copy.db");
    r = ctl({"workshop", "backup", copy});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(modeOf(copy), 0600u);

    // Reports: a new one is the owner's only; one over an existing file keeps its mode.
    struct SCase {
        const char* name;
        mode_t before;  // 0: no file there
        mode_t after;
    };
    for (const SCase& c : {SCase{"new.html", 0, 0600}, SCase{"private.html", 0600, 0600},
                           SCase{"shared.pdf", 0644, 0644}}) {
        SCOPED_TRACE(c.name);
        const std::string report = m_home.file(c.name);
        if (c.before) {
            std::ofstream(report) << "old";
            ASSERT_EQ(::chmod(report.c_str(), c.before), 0);
        }
        r = ctl(sim, {"report", "-o", report});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(readAll(report), "old");
        EXPECT_EQ(modeOf(report), c.after);
    }
    // A settings file is no customer record: a new one as the user's mask says.
    r = ctl(sim, {"read", "-o", m_home.file("car.ssf")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(modeOf(m_home.file("car.ssf")), 0644u);

    // A data folder an earlier version left open to others is closed at the next run.
    ASSERT_EQ(::chmod(dataDir().c_str(), 0755), 0);
    r = ctl(sim, {"info"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(modeOf(dataDir()), 0700u);
}

TEST_F(PrivateFilesE2E, TheWorkshopCopyIsRefusedOverWhatIsNoRegularFile) {
    CSimProcess sim({"--serial", "ORB8880003"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(ctl(sim, {"info"}).status, 0);
    const std::string fifo = m_home.file("copy.fifo"), dir = m_home.file("copy.dir"), dev = m_home.file("copy.dev");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir);
    // A device of its own where one may be made, else a link to the system's.
    if (::mknod(dev.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        fs::create_symlink("/dev/full", dev);
    for (const std::string& target : {fifo, dir, dev}) {
        SCOPED_TRACE(target);
        struct stat before {};
        ASSERT_EQ(::lstat(target.c_str(), &before), 0);
        const SRunResult r = ctl({"--lang", "en", "workshop", "backup", target});
        EXPECT_EQ(r.status, 4) << r.err;
        EXPECT_NE(r.err.find(target + ": not a regular file"), std::string::npos) << r.err;
        struct stat after {};
        ASSERT_EQ(::lstat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << "left as it is";
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // A link: its target replaced, the link kept.
    std::ofstream(m_home.file("real.db")) << "old";
    const std::string link = m_home.file("copy-link.db");
    fs::create_symlink("real.db", link);
    const SRunResult r = ctl({"workshop", "backup", link});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readAll(m_home.file("real.db")).rfind("SQLite format 3", 0), 0u);
    for (const std::string& name : namesIn(m_home.path()))
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "no temporary file left: " << name;

    // A disk too small for the copy (a 16 kB file system of this run's own):
    // said, and the old copy stays as it was.
    const std::string small = m_home.file("small");
    fs::create_directories(small);
    const std::string script = "mount -t tmpfs -o size=16k tmpfs \"$S\" && printf old > \"$S/copy.db\" && "
                               "\"$@\"; status=$?; ls \"$S\"; cat \"$S/copy.db\"; exit $status";
    std::vector<std::string> args = {"-rm", "/bin/sh", "-c", script, "sh", q385ctlPath(), "--lang", "en",
                                     "workshop", "backup", small + "/copy.db"};
    std::vector<std::string> e = env();
    e.push_back("S=" + small);
    const SRunResult full = runProgram("/usr/bin/unshare", args, e, 60s);
    if (full.err.find("mount:") != std::string::npos || full.err.find("unshare:") != std::string::npos)
        GTEST_SKIP() << "no mount namespace here: " << full.err;
    EXPECT_EQ(full.status, 4) << full.err;
    EXPECT_NE(full.err.find(small + "/copy.db"), std::string::npos) << full.err;
    EXPECT_NE(full.err.find("full"), std::string::npos) << full.err;
    EXPECT_EQ(full.out, "copy.db\nold") << "the old copy stays, nothing else is left";
}

TEST_F(PrivateFilesE2E, AVisitsBackupIsRestoredWithoutTheSharedTemporaryFolder) {
    CSimProcess sim({"--serial", "ORB8880004"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(ctl(sim, {"set", "m_base.m_switchRPM=1700"}).status, 0);
    SRunResult r = ctl({"history", "--json", "ORB8880004"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json visits = json::parse(r.out);
    ASSERT_FALSE(visits.empty());
    const int64_t id = visits[0]["id"];
    // The shared temporary folder cannot be written (a read-only one mounted
    // over it in a namespace of this run, the test's home bound back into
    // it): the restore needs none.
    // The program and its shared files must stay reachable under the new /tmp.
    if (q385ctlPath().rfind("/tmp/", 0) == 0)
        GTEST_SKIP() << "the program itself lives under /tmp: " << q385ctlPath();
    const std::string script =
        "mount -t tmpfs tmpfs /mnt && mkdir /mnt/h && mount --bind \"$H\" /mnt/h && "
        "mount -t tmpfs tmpfs /tmp && mkdir -p \"$H\" && mount --bind /mnt/h \"$H\" && "
        "mount -o remount,ro /tmp && exec \"$@\"";
    std::vector<std::string> args = {"-rm", "/bin/sh", "-c", script, "sh", q385ctlPath()};
    for (const std::string& a : at(sim, {"write", "--backup-of", std::to_string(id)}))
        args.push_back(a);
    std::vector<std::string> e = env();
    e.push_back("H=" + m_home.path());
    r = runProgram("/usr/bin/unshare", args, e, 120s);
    if (r.status != 0 && (r.err.find("mount:") != std::string::npos || r.err.find("unshare:") != std::string::npos))
        GTEST_SKIP() << "no mount namespace here: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    // Nothing of it is left in the program's folder either.
    for (const std::string& name : namesIn(dataDir()))
        EXPECT_EQ(name.find("visit-"), std::string::npos) << name;
}
