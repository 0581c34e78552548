// q385ctl report against q385-sim: the PDF and the HTML report of the
// connected controller, the workshop and installer from the configuration and
// from the options, and the usage errors that end before any port is opened.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

namespace {

std::string commandOutput(const std::string& command, int& status) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) {
        status = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int st = ::pclose(p);
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

class CtlReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_sim.port().empty());
        // The workshop's configuration, as the program keeps it.
        std::filesystem::create_directories(m_home.path() + "/config/orbina-q385");
        std::ofstream(m_home.path() + "/config/orbina-q385/registry.ini")
            << "[Software\\ORBINA Q385]\nWorkshop Name=Gaz-Serwis Kraków\nInstaller Name=Adam Nowak\n";
    }
    std::string serial() {
        const SRunResult r = runCtl(m_home, at(m_sim, {"--json", "info"}));
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out, nullptr, false).value("serial", std::string("?"));
    }

    CE2EHome m_home;
    CSimProcess m_sim;
};

TEST_F(CtlReportTest, PdfOfTheConnectedControllerWithTheConfiguredWorkshop) {
    const std::string pdf = m_home.file("car.pdf");
    const SRunResult r = runCtl(m_home, at(m_sim, {"--lang", "en", "report", "-o", pdf, "--installer", "Ewa Lis"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    int status = 0;
    const std::string pages = commandOutput("pdfinfo '" + pdf + "'", status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(pages.find("Pages:           1\n"), std::string::npos) << pages;
    const std::string text = commandOutput("pdftotext -enc UTF-8 '" + pdf + "' -", status);
    ASSERT_EQ(status, 0);
    for (const std::string& shown : {serial(), std::string("Gas installation report"),
                                     std::string("Gaz-Serwis Kraków"), std::string("Ewa Lis")})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    // The option replaced the configured installer for this report only.
    EXPECT_EQ(text.find("Adam Nowak"), std::string::npos);
}

TEST_F(CtlReportTest, HtmlIsStrictHtml5AndNamesTheController) {
    const std::string html = m_home.file("car.html");
    const SRunResult r = runCtl(m_home, at(m_sim, {"--lang", "pl", "report", "-o", html, "--workshop", "<b>Warsztat</b>"}));
    ASSERT_EQ(r.status, 0) << r.err;
    int status = 0;
    const std::string out = commandOutput(
        "/usr/bin/python3 '" + std::string(Q385_TEST_SOURCE_DIR) + "/support/html5_check.py' '" + html + "'", status);
    ASSERT_EQ(status, 0);
    const nlohmann::json j = nlohmann::json::parse(out);
    const std::string text = j["text"];
    EXPECT_NE(text.find(serial()), std::string::npos);
    EXPECT_NE(text.find("<b>Warsztat</b>"), std::string::npos);  // as text, not markup
    EXPECT_NE(text.find("Adam Nowak"), std::string::npos);
    EXPECT_NE(text.find("Raport z montażu instalacji gazowej"), std::string::npos);
    EXPECT_EQ(j["map"].size(), 15u);
}

TEST_F(CtlReportTest, UsageErrorsEndBeforeAnyPortIsOpened) {
    // A port that cannot be opened: reaching it would end with status 3.
    const std::vector<std::string> nowhere = {"--no-scan", "--port", m_home.file("no-such-tty"), "--lang", "en"};
    struct SCase {
        std::vector<std::string> args;
        std::string said;
        int status = 2;
    };
    const std::vector<SCase> cases = {
        {{"report", "-o", m_home.file("car.txt")}, "The report is written to a .pdf or .html file: "},
        {{"report", "-o", m_home.file("car")}, "The report is written to a .pdf or .html file: "},
        {{"report", "WX12345", "-o", m_home.file("car.txt")}, "The report is written to a .pdf or .html file: "},
        // A stored vehicle's report reads the workshop database only, which is not there yet.
        {{"report", "WX12345", "-o", m_home.file("car.pdf")}, "The workshop database does not exist yet: ", 1},
    };
    for (const SCase& c : cases) {
        std::vector<std::string> args = nowhere;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const SRunResult r = runCtl(m_home, args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(m_home.file("car.pdf")));
        EXPECT_FALSE(std::filesystem::exists(m_home.file("car.txt")));
    }
    // Without -o the parser says what is missing.
    const SRunResult r = runCtl(m_home, {"--no-scan", "--port", m_home.file("no-such-tty"), "report"});
    EXPECT_EQ(r.status, 2);
}

TEST_F(CtlReportTest, ASimulatedRunMakesBothFormats) {
    // The built-in simulator: what `q385ctl --sim report` gives a fitter trying it out.
    for (const char* name : {"sim.pdf", "sim.html"}) {
        const SRunResult r = runCtl(m_home, {"--sim", "report", "-o", m_home.file(name)});
        EXPECT_EQ(r.status, 0) << name << ": " << r.err;
        struct stat st {};
        EXPECT_EQ(::stat(m_home.file(name).c_str(), &st), 0) << name;
        EXPECT_GT(st.st_size, 1000) << name;
    }
    // A directory in the file's place is refused before the controller is asked.
    std::filesystem::create_directories(m_home.file("dir.pdf"));
    const SRunResult r = runCtl(m_home, {"--no-scan", "--port", m_home.file("no-such-tty"), "report", "-o",
                                         m_home.file("dir.pdf")});
    EXPECT_EQ(r.status, 4) << r.err;
}

}  // namespace
