// Every file the program writes, by one rule: a regular file or a new one is
// written whole or left as it was; a link's target is replaced and the link
// kept; a device, FIFO or directory is refused naming the path and left as it
// is; a write the disk cannot take is reported and the old file stays; a new
// file of customer data is its owner's only, a replaced file keeps its mode.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/settingsbackup.h"
#include "data/lpgsettings.h"
#include "data/settingsfile.h"
#include "diag_settings.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "link/diagdata.h"
#include "link/linktrace.h"
#include "link/samplerecorder.h"
#include "platform/registry.h"
#include "platform/regularfile.h"
#include "scoped_env.h"
#include "workshop/report.h"
#include "workshop/workshopdb.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Files in a folder that are not one of `known`: temporaries left behind.
std::vector<std::string> strayFiles(const std::string& dir, const std::vector<std::string>& known) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end())
            out.push_back(name);
    }
    return out;
}

// Files may grow to `bytes` while it lives: a write past it fails (EFBIG) as a
// full disk's does (ENOSPC), and the program is not stopped by SIGXFSZ.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

struct SWritten {
    bool ok = false;
    std::string text;  // what the user is told on failure
};

CDiag sample(int id) {
    CDiag d;
    d.setByte(0, static_cast<uint8_t>(id));
    d.setEnginePeriod(static_cast<uint16_t>(4000 + id));
    d.setSequence(static_cast<uint32_t>(id + 1));
    return d;
}

using TWrite = std::function<SWritten(const std::string& path)>;

struct SWriter {
    const char* name;
    bool privateData;  // a new file is its owner's only
    bool keepsPart;    // a failed write keeps what it wrote in a file of its own (a recording)
    bool tells;        // says why it failed (the configuration store only answers yes or no)
    // Makes what the writer needs in `dir` (before the disk is full), then the write.
    std::function<TWrite(const std::string& dir)> make;
};

// A writer that needs nothing made first.
std::function<TWrite(const std::string&)> plain(TWrite write) {
    return [write](const std::string&) { return write; };
}

std::vector<SWriter> writers() {
    return {
        {"settings file", false, false, true,
         plain([](const std::string& path) {
             CLPGSettings s;
             s.m_devInfo.m_serial = "ORB555";
             std::string problem;
             const bool ok = writeSettingsFile(path, s, &problem);
             return SWritten{ok, problem};
         })},
        {"recording", false, true, true,
         plain([](const std::string& path) {
             CSampleRecorder recorder;
             if (!recorder.start(path))
                 return SWritten{false, fileProblemText(path, recorder.problem())};
             for (int i = 0; i < 200; ++i)
                 recorder.record(sample(i), sampleDiagSettings());
             if (recorder.stop())
                 return SWritten{true, ""};
             const auto lines = recorder.failureLines();
             return SWritten{false, lines[0] + "\n" + lines[1]};
         })},
        {"report (HTML)", true, false, true,
         plain([](const std::string& path) {
             SReportData data;
             data.serial = "ORB555";
             const SReportWrite r = writeReportHtml(data, path, kPolish);
             return SWritten{r.ok, noticeText(r.notice)};
         })},
        {"report (PDF)", true, false, true,
         plain([](const std::string& path) {
             SReportData data;
             data.serial = "ORB555";
             const SReportWrite r = writeReportPdf(data, path, kPolish);
             return SWritten{r.ok, noticeText(r.notice)};
         })},
        {"line trace", false, false, true,
         plain([](const std::string& path) {
             CTraceFile file;
             SFileResult why;
             if (!file.open(path, why))
                 return SWritten{false, fileProblemText(path, why)};
             CLinkTrace trace(file.stream());
             const uint8_t frame[] = {0x55, 0xAA, 0x07, 0x00, 0x11, 0x22, 0x33, 0x44};
             for (int i = 0; i < 400; ++i)
                 trace.frame(i % 2 == 0, frame);
             const SFileResult closed = file.close(trace.writeError());
             return SWritten{closed.ok(), closed.ok() ? "" : fileProblemText(path, closed)};
         })},
        {"workshop backup", true, false, true,
         [](const std::string& dir) -> TWrite {
             auto db = std::make_shared<CWorkshopDb>();
             db->open(dir + "/db/workshop.db");
             return [db](const std::string& path) {
                 try {
                     db->backupTo(path);
                 } catch (const CWorkshopError& e) {
                     return SWritten{false, e.what()};
                 }
                 return SWritten{true, ""};
             };
         }},
        {"configuration", true, false, false,
         plain([](const std::string& path) {
             CRegistryStore store(path);
             return SWritten{store.setString("Installer", std::string(6000, 'x')), ""};
         })},
    };
}

enum class EKind { New, Regular, Symlink, Fifo, Device, Directory, FullDisk };

struct SKind {
    EKind kind;
    const char* name;
};

class OutputFiles : public ::testing::Test {
protected:
    void SetUp() override { setCurrentLanguage(kPolish); }
    CLangStateGuard m_lang;
};

}  // namespace

TEST_F(OutputFiles, EveryWriterFollowsOneRuleForEveryKindOfTarget) {
    const SKind kinds[] = {{EKind::New, "new"},          {EKind::Regular, "regular"},
                           {EKind::Symlink, "symlink"},  {EKind::Fifo, "FIFO"},
                           {EKind::Device, "device"},    {EKind::Directory, "directory"},
                           {EKind::FullDisk, "full disk"}};
    const mode_t mask = ::umask(022);
    for (const SWriter& w : writers()) {
        for (const SKind& k : kinds) {
            SCOPED_TRACE(std::string(w.name) + " x " + k.name);
            CTempDir dir;
            ASSERT_FALSE(dir.path().empty());
            fs::create_directories(dir.file("db"));
            fs::create_directories(dir.file("out"));
            const std::string path = dir.file("out/target");
            const std::string real = dir.file("out/real");
            const std::string old = "; the file as it was\n";
            // The configuration's lock file lies beside it.
            std::vector<std::string> known = {"target", "target.lock"};
            switch (k.kind) {
            case EKind::New:
                break;
            case EKind::Regular:
            case EKind::FullDisk:
                dir.writeBytes("out/target", old);
                fs::permissions(path, fs::perms(0640));
                break;
            case EKind::Symlink:
                dir.writeBytes("out/real", old);
                fs::permissions(real, fs::perms(0640));
                fs::create_symlink("real", path);
                known.push_back("real");
                break;
            case EKind::Fifo:
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                break;
            case EKind::Device:
                // A null device of its own where that may be made, else a link
                // to the system's: the rule refuses both before any rename.
                if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                    fs::create_symlink("/dev/full", path);
                break;
            case EKind::Directory:
                fs::create_directories(path);
                break;
            }
            const TWrite write = w.make(dir.path());
            SWritten r;
            {
                std::unique_ptr<CFileSizeLimit> full;
                if (k.kind == EKind::FullDisk)
                    full = std::make_unique<CFileSizeLimit>(1024);
                r = write(path);
            }
            struct stat st {};
            ASSERT_EQ(::lstat(path.c_str(), &st), 0) << "something stays at the name";
            switch (k.kind) {
            case EKind::New:
            case EKind::Regular:
                EXPECT_TRUE(r.ok) << r.text;
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_NE(readAll(path), old);
                EXPECT_FALSE(readAll(path).empty());
                if (k.kind == EKind::New)
                    EXPECT_EQ(modeOf(path), w.privateData ? 0600u : (0666u & ~022u));
                else
                    EXPECT_EQ(modeOf(path), 0640u) << "a replaced file keeps its mode";
                break;
            case EKind::Symlink:
                EXPECT_TRUE(r.ok) << r.text;
                EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays";
                EXPECT_EQ(fs::read_symlink(path), "real");
                EXPECT_NE(readAll(real), old);
                EXPECT_FALSE(readAll(real).empty());
                EXPECT_EQ(modeOf(real), 0640u);
                break;
            case EKind::Fifo:
            case EKind::Device:
            case EKind::Directory:
                EXPECT_FALSE(r.ok);
                if (w.tells)
                    EXPECT_NE(r.text.find(path + ": to nie jest zwykły plik"), std::string::npos) << r.text;
                EXPECT_TRUE(k.kind == EKind::Fifo        ? S_ISFIFO(st.st_mode)
                            : k.kind == EKind::Directory ? S_ISDIR(st.st_mode)
                                                         : S_ISCHR(st.st_mode) || S_ISLNK(st.st_mode))
                    << "left as it is";
                break;
            case EKind::FullDisk:
                EXPECT_FALSE(r.ok);
                if (w.tells)
                    EXPECT_NE(r.text.find(path), std::string::npos) << r.text;
                EXPECT_EQ(readAll(path), old) << "the old file stays whole";
                EXPECT_EQ(modeOf(path), 0640u);
                break;
            }
            // Nothing half-written is left beside the target; a recording that
            // could not be completed keeps its samples in its own .part file.
            const std::vector<std::string> stray = strayFiles(dir.file("out"), known);
            if (k.kind == EKind::FullDisk && w.keepsPart) {
                ASSERT_EQ(stray.size(), 1u);
                EXPECT_EQ(stray[0].rfind("target.", 0), 0u);
                EXPECT_EQ(fs::path(stray[0]).extension(), ".part");
                EXPECT_NE(r.text.find(dir.file("out/" + stray[0])), std::string::npos) << r.text;
            } else {
                EXPECT_TRUE(stray.empty()) << stray.front();
            }
        }
    }
    ::umask(mask);
}

// The automatic backups are named by the program, never by the user: each a
// new file of the owner only; a disk that cannot take one leaves no file.
TEST_F(OutputFiles, ABackupIsItsOwnersOnlyAndWholeOrNone) {
    CTempDir dir;
    CScopedEnv env;
    env.set("XDG_DATA_HOME", dir.path());
    CLPGSettings s;
    s.m_devInfo.m_serial = "ORB556";
    std::string path, problem;
    ASSERT_EQ(writeBackup(s, path, false, &problem), EBackupResult::Written) << problem;
    EXPECT_EQ(modeOf(dir.file("orbina-q385")), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    const std::string folder = fs::path(path).parent_path().string();
    {
        CFileSizeLimit full(1024);
        EXPECT_EQ(writeBackup(s, path, false, &problem), EBackupResult::WriteFailed);
    }
    EXPECT_NE(problem.find(path), std::string::npos) << problem;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
