// The ports as the user is shown them when no controller answers: what a probe
// found becomes a state with its way out, real ports of every kind are told
// apart by the scan, and the connector keeps what its last scan found.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/lpgdevdoc.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "link/portprobe.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "pty_pair.h"
#include "scoped_env.h"
#include "screens/portstates.h"
#include "simcontroller.h"

namespace fs = std::filesystem;

namespace {

// A probe of port 1 whose open failed with errno err; busy is set only for EBUSY, so the other
// cases leave it false and are told apart by openError alone.
SPortProbe failedOpen(int err) {
    SPortProbe p;
    p.number = 1;
    p.path = "/dev/ttyUSB0";
    p.result = EPortProbe::OpenFailed;
    p.openError = err;
    p.busy = err == EBUSY;
    return p;
}

// A probe whose open succeeded, with only the outcome set; openError and busy keep SPortProbe's
// defaults.
SPortProbe outcome(EPortProbe r) {
    SPortProbe p;
    p.number = 1;
    p.path = "/dev/ttyUSB0";
    p.result = r;
    return p;
}

// A port held the way a second opener finds it busy: open, with its flock().
class CHeldPort {
public:
    // O_NOCTTY keeps the opened terminal from becoming this process's controlling terminal, and
    // O_CLOEXEC keeps it out of child processes. LOCK_NB makes flock fail at once instead of
    // waiting; on failure the descriptor is closed and held() reports false.
    explicit CHeldPort(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // Closing the descriptor also releases the flock, so the port stops being held when the holder
    // leaves scope.
    ~CHeldPort() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

// /proc/self/comm holds this process's command name on one line; the kernel cuts it to 15
// characters, and it is compared with the holder text of the busy state.
std::string ownProgram() {
    std::ifstream in("/proc/self/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

}  // namespace

// Each probe outcome or errno maps to one state. EACCES and EPERM share NoPermission, ENOTTY and
// EISDIR share NotSerial, and EIO, which has no state of its own, is expected as CannotOpen.
TEST(PortStates, EveryProbeOutcomeHasItsState) {
    const struct {
        SPortProbe probe;
        EPortState state;
        const char* name;
    } cases[] = {
        {outcome(EPortProbe::Answered), EPortState::Answering, "answering"},
        {outcome(EPortProbe::OtherFamily), EPortState::OtherFamily, "other-family"},
        {outcome(EPortProbe::NoAnswer), EPortState::Silent, "silent"},
        {failedOpen(EBUSY), EPortState::Busy, "busy"},
        {failedOpen(EACCES), EPortState::NoPermission, "no-permission"},
        {failedOpen(EPERM), EPortState::NoPermission, "no-permission"},
        {failedOpen(ENOTTY), EPortState::NotSerial, "not-serial"},
        {failedOpen(EISDIR), EPortState::NotSerial, "not-serial"},
        {failedOpen(ENOENT), EPortState::Missing, "missing"},
        {failedOpen(EIO), EPortState::CannotOpen, "cannot-open"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(portStateOf(c.probe), c.state) << c.name;
        // The name is taken from the computed state, so a state and its name string are checked as
        // a pair.
        EXPECT_STREQ(portStateName(portStateOf(c.probe)), c.name);
    }
}

TEST(PortStates, EveryStateSaysWhatItIsAndTheWayOut) {
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    // Every state is checked with the Polish texts: each must have a description and a way out,
    // and neither may keep a '%' from its format string.
    for (EPortState s : {EPortState::NotAsked, EPortState::Connected, EPortState::Answering, EPortState::OtherFamily,
                         EPortState::Silent, EPortState::Busy, EPortState::NoPermission, EPortState::NotSerial,
                         EPortState::Missing, EPortState::CannotOpen}) {
        SPortState p;
        p.state = s;
        const SPortAdvice a = portAdvice(p);
        EXPECT_FALSE(a.state.empty()) << portStateName(s);
        EXPECT_FALSE(a.wayOut.empty()) << portStateName(s);
        EXPECT_EQ(a.state.find('%'), std::string::npos) << portStateName(s);
        EXPECT_EQ(a.wayOut.find('%'), std::string::npos) << portStateName(s);
    }
}

TEST(PortStates, NoPermissionNamesTheGroupAndHowToJoinIt) {
    // Root opens every device, so the refusal is the classification's, fed.
    CLangStateGuard lang;
    // The state comes from a fed probe, but the group is set by hand afterwards, so the advice is
    // built from p.group rather than from any device file.
    SPortState p = portStateFromProbe(failedOpen(EACCES), "COM1 (/dev/ttyUSB0)");
    EXPECT_EQ(p.state, EPortState::NoPermission);
    p.group = "dialout";
    setCurrentLanguage(kPolish);
    SPortAdvice a = portAdvice(p);
    EXPECT_NE(a.state.find("dialout"), std::string::npos) << a.state;
    EXPECT_NE(a.wayOut.find("sudo usermod -aG dialout $USER"), std::string::npos) << a.wayOut;
    // Changing both the group and the language shows that the group is put into the command: the
    // English text names uucp and never dialout.
    p.group = "uucp";
    setCurrentLanguage(kEnglish);
    a = portAdvice(p);
    EXPECT_NE(a.wayOut.find("sudo usermod -aG uucp $USER"), std::string::npos) << a.wayOut;
    EXPECT_EQ(a.wayOut.find("dialout"), std::string::npos) << a.wayOut;
}

TEST(PortStates, TheDeviceGroupIsTheFilesGroup) {
    // The process id in the directory name keeps test runs that happen at the same time apart.
    const fs::path dir = fs::temp_directory_path() / ("q385-group-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "ttyUSB0").string();
    std::ofstream(file) << "x";
    // A new file takes this program's group.
    const struct group* own = ::getgrgid(::getegid());
    ASSERT_NE(own, nullptr);
    // The expected group is the process's effective group, which a newly created file takes, so
    // deviceGroup must read the file's group and not return a fixed name.
    EXPECT_EQ(deviceGroup(file), own->gr_name);
    // A path that does not exist has no group to read, and dialout is expected instead.
    EXPECT_EQ(deviceGroup((dir / "gone").string()), "dialout") << "nothing to ask: the usual group";
    fs::remove_all(dir);
}

TEST(PortStates, TheScanTellsRealPortsApart) {
    // A regular file, /dev/null, a directory, a missing path, a held
    // pseudo-terminal and a silent one, asked as the connector asks them.
    const fs::path dir = fs::temp_directory_path() / ("q385-ports-" + std::to_string(::getpid()));
    // create_directories makes dir as well as the subdirectory that must classify as NotSerial.
    fs::create_directories(dir / "folder");
    const std::string file = (dir / "plain").string();
    std::ofstream(file) << "not a port";
    CPtyPair held;
    // The pseudo-terminal's slave side is opened and exclusively locked by this process, so the
    // scan's own open is expected to report it Busy.
    CHeldPort holder(held.slavePath());
    ASSERT_TRUE(holder.held());
    SSimOptions quiet;
    // With silent set, the simulator's port gives no answer and is expected to classify as Silent,
    // the last entry.
    quiet.silent = true;
    CSimController silent(quiet);
    const std::string silentPath = silent.start();

    CPortCatalogue ports;
    // No scan, so the six user paths are numbers 1 to 6 in order and line up with expected[].
    ports.setNoScan(true);
    ports.setUserPaths({file, "/dev/null", (dir / "folder").string(), (dir / "gone").string(), held.slavePath(),
                        silentPath});
    const EPortState expected[] = {EPortState::NotSerial, EPortState::NotSerial, EPortState::NotSerial,
                                   EPortState::Missing,   EPortState::Busy,      EPortState::Silent};
    std::vector<SPortProbe> found;
    {
        // The scan is asked for ports 1 to 6 and yields one probe per next() until it returns an
        // empty optional. The block destroys the scan before the results are checked.
        CPortScan scan(ports, {1, 2, 3, 4, 5, 6});
        while (std::optional<SPortProbe> p = scan.next())
            found.push_back(*p);
    }
    ASSERT_EQ(found.size(), 6u);
    for (size_t i = 0; i < found.size(); ++i) {
        // found is zero-based while port numbers start at 1, hence i + 1 for the label.
        const SPortState s = portStateFromProbe(found[i], ports.label(int(i) + 1));
        EXPECT_EQ(s.state, expected[i]) << found[i].path << ": " << portStateName(s.state);
    }
    // The busy port names who holds it: this program.
    const SPortState busy = portStateFromProbe(found[4], "");
    // found[4] is the locked pseudo-terminal, held by CHeldPort in this same process, so the
    // holder text must carry both this program's name and "PID" with its process id.
    EXPECT_NE(busy.holder.find(ownProgram()), std::string::npos) << busy.holder;
    EXPECT_NE(busy.holder.find("PID " + std::to_string(::getpid())), std::string::npos) << busy.holder;
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    // The Polish description of the busy state must quote the holder text unchanged.
    EXPECT_NE(portAdvice(busy).state.find(busy.holder), std::string::npos);
    silent.stop();
    fs::remove_all(dir);
}

TEST(PortStates, TheConnectorKeepsWhatItsLastScanFoundAndTheChosenPortIsRemembered) {
    const fs::path dir = fs::temp_directory_path() / ("q385-last-" + std::to_string(::getpid()));
    fs::create_directories(dir / "config");
    CScopedEnv env;
    // XDG_CONFIG_HOME points at the temporary config directory, so the remembered last port, read
    // by getLastPortPath, is expected to be stored there and not among the user's settings.
    env.set("XDG_CONFIG_HOME", (dir / "config").string().c_str());
    const std::string file = (dir / "plain").string();
    std::ofstream(file) << "not a port";
    SSimOptions quiet;
    quiet.silent = true;
    CSimController silent(quiet);
    CSimController answering;
    CPortCatalogue ports;
    ports.setNoScan(true);
    // Port 1 is a plain file, port 2 the silent simulator and port 3 the answering one; start()
    // returns each simulator's port path.
    ports.setUserPaths({file, silent.start(), answering.start()});
    {
        // The document lives in its own block so it is destroyed before the simulators are stopped
        // and the directory removed.
        CLPGDevDoc doc(ports);
        // Nothing asked yet.
        std::vector<SPortState> states = portStates(ports, doc.lastScan(), doc.portNumber());
        ASSERT_EQ(states.size(), 3u);
        for (const SPortState& s : states)
            EXPECT_EQ(s.state, EPortState::NotAsked);
        // Only the first two asked: nothing answers.
        EXPECT_FALSE(doc.scanPorts(2));
        // scanPorts(2) probes only ports 1 and 2 and returns false because neither answers; port 3
        // stays NotAsked but still carries its catalogue label.
        states = portStates(ports, doc.lastScan(), doc.portNumber());
        EXPECT_EQ(states[0].state, EPortState::NotSerial);
        EXPECT_EQ(states[1].state, EPortState::Silent);
        EXPECT_EQ(states[2].state, EPortState::NotAsked);
        EXPECT_EQ(states[2].label, ports.label(3));

        // The silent port chosen: remembered although nothing answered there.
        EXPECT_EQ(doc.connectPort(2).result, EPortProbe::NoAnswer);
        // Connecting to the silent port returns NoAnswer and leaves no connection, yet its path is
        // already saved as the last port.
        EXPECT_FALSE(doc.isConnected());
        EXPECT_EQ(getLastPortPath(), ports.path(2));
        // The answering one: connected there and remembered.
        EXPECT_EQ(doc.connectPort(3).result, EPortProbe::Answered);
        EXPECT_TRUE(doc.isConnected());
        // The connected number becomes 3 only once the controller on port 3 answered.
        EXPECT_EQ(doc.portNumber(), 3);
        EXPECT_EQ(getLastPortPath(), ports.path(3));
        // The connected port shows Connected rather than a scan result and is the remembered one;
        // port 2 loses the mark once port 3 is saved, but keeps its Silent result from the scan.
        states = portStates(ports, doc.lastScan(), doc.portNumber());
        EXPECT_EQ(states[2].state, EPortState::Connected);
        EXPECT_TRUE(states[2].remembered);
        EXPECT_FALSE(states[1].remembered);
        EXPECT_EQ(states[1].state, EPortState::Silent);
        doc.stopDiagnostics();
    }
    silent.stop();
    answering.stop();
    fs::remove_all(dir);
}
