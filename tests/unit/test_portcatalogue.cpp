/*
 * Checks how CPortCatalogue numbers serial ports from 1: user paths first in the order given, then
 * the simulator path, then device names found by scanning a directory. The scan is expected to
 * keep only ttyUSB, ttyACM and ttyS names that end in a number, and to order them by that family
 * and then numerically. The fixture creates a temporary directory of empty files and points the
 * catalogue at it with setDeviceDir, so only names the test made are scanned. The look-ups
 * (entries, path, label, numberOf) are expected to see devices added after the catalogue was
 * configured.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/portcatalogue.h"

namespace fs = std::filesystem;

namespace {

// A stand-in device directory with the given names as empty files.
class SerialCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place with a unique suffix, so tmpl ends up naming the
        // created directory; on failure the assert ends SetUp before dir is set.
        char tmpl[] = "/tmp/q385-devdir-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    // remove_all also takes the symlink one test adds, not only the device files.
    void TearDown() override { fs::remove_all(dir); }
    // Each name becomes a regular file holding one zero byte; the tests depend only on the names
    // existing.
    void make(const std::vector<std::string>& names) {
        for (auto& n : names)
            std::ofstream(dir / n).put('\0');
    }
    std::string dev(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

}  // namespace

TEST(SerialCatalogue, DeviceNamesInGroupAndNaturalOrder) {
    // Names the order is expected to drop: "ttyS" and "ttyACM" with no number, "ttySx1" with a
    // letter before the digit, tty0, ttyAMA0, console and pts. ttyUSB10 after ttyUSB2 in the
    // result shows numeric rather than text order.
    std::vector<std::string> names = {"ttyS10", "ttyS2",   "ttyUSB1", "ttyACM0", "ttyUSB0", "tty0",
                                      "ttyS",   "ttySx1",  "console", "ttyS1",   "ttyUSB10", "ttyACM",
                                      "ttyUSB2", "ttyAMA0", "pts"};
    std::vector<std::string> want = {"ttyUSB0", "ttyUSB1", "ttyUSB2", "ttyUSB10", "ttyACM0",
                                     "ttyS1",   "ttyS2",   "ttyS10"};
    EXPECT_EQ(CPortCatalogue::orderDeviceNames(names), want);
}

TEST_F(SerialCatalogueTest, UserPathsThenSimulatorThenScannedDevices) {
    // "null" is not a serial name, so only four scanned devices follow the three configured paths,
    // giving a count of 7.
    make({"ttyS10", "ttyS2", "ttyUSB0", "ttyACM0", "null"});
    CPortCatalogue c;
    c.setDeviceDir(dir.string());
    // user-b is given before user-a and keeps that place; the user list is not sorted.
    c.setUserPaths({"/dev/user-b", "/dev/user-a"});
    c.setSimulatorPath("/dev/pts/sim");
    std::vector<std::string> want = {"/dev/user-b", "/dev/user-a", "/dev/pts/sim", dev("ttyUSB0"),
                                     dev("ttyACM0"), dev("ttyS2"), dev("ttyS10")};
    EXPECT_EQ(c.entries(), want);
    EXPECT_EQ(c.count(), 7);
    EXPECT_EQ(c.path(1), "/dev/user-b");
    EXPECT_EQ(c.path(4), dev("ttyUSB0"));
    // Number 4 is the first scanned device, after two user paths and the simulator, and its label
    // puts the COM number before the full path.
    EXPECT_EQ(c.label(4), "COM4 (" + dev("ttyUSB0") + ")");
    EXPECT_EQ(c.numberOf(dev("ttyS10")), 7);
    EXPECT_EQ(c.numberOf("/dev/elsewhere"), 0);
    // 0, a negative number, one past the count (8) and a large number all miss: the path is empty,
    // yet the label still shows the bare COM number.
    for (int n : {0, -3, 8, 256}) {
        EXPECT_EQ(c.path(n), "") << n;
        EXPECT_EQ(c.label(n), "COM" + std::to_string(n)) << n;
    }

    // A device plugged in later is found by the next look-up.
    make({"ttyUSB1"});
    // ttyUSB1 sorts between ttyUSB0 and ttyACM0, so the new file takes number 5 and the later
    // devices move up by one.
    EXPECT_EQ(c.path(5), dev("ttyUSB1"));

    // With scanning off only the configured paths remain; an empty simulator path removes that
    // entry, and addUserPath appends after the existing user paths.
    c.setNoScan(true);
    want = {"/dev/user-b", "/dev/user-a", "/dev/pts/sim"};
    EXPECT_EQ(c.entries(), want);
    c.setSimulatorPath("");
    c.addUserPath("/dev/user-c");
    want = {"/dev/user-b", "/dev/user-a", "/dev/user-c"};
    EXPECT_EQ(c.entries(), want);
}

TEST_F(SerialCatalogueTest, EachDeviceIsListedOnceAtItsFirstPlace) {
    make({"ttyUSB0", "ttyUSB1"});
    // my-adapter links to ttyUSB1, so both name one device. The user list also repeats ttyUSB0,
    // and the scanned ttyUSB0 and ttyUSB1 are expected to be dropped as already listed.
    fs::create_symlink(dev("ttyUSB1"), dir / "my-adapter");
    CPortCatalogue c;
    c.setDeviceDir(dir.string());
    c.setUserPaths({dev("my-adapter"), dev("ttyUSB0"), dev("ttyUSB0")});
    std::vector<std::string> want = {dev("my-adapter"), dev("ttyUSB0")};
    EXPECT_EQ(c.entries(), want);
    // Looking up the real device name finds the symlink's entry, number 1, so lookups are expected
    // to compare the devices and not only the path strings.
    EXPECT_EQ(c.numberOf(dev("ttyUSB1")), 1);
}

TEST(SerialCatalogue, EachCatalogueNumbersItsOwnPorts) {
    // No program-wide list: what one catalogue is told leaves another as it was.
    CPortCatalogue mine;
    // Scanning is off in both, so devices on the test machine cannot take number 1 and each
    // catalogue holds only its single configured path.
    mine.setNoScan(true);
    mine.setUserPaths({"/dev/mine"});
    CPortCatalogue theirs;
    theirs.setNoScan(true);
    theirs.setSimulatorPath("/dev/theirs");
    EXPECT_EQ(mine.label(1), "COM1 (/dev/mine)");
    EXPECT_EQ(theirs.label(1), "COM1 (/dev/theirs)");
    EXPECT_EQ(mine.numberOf("/dev/theirs"), 0);
    EXPECT_EQ(theirs.numberOf("/dev/mine"), 0);
}
