// The installation report: the HTML is well-formed HTML5 (html5lib, strict),
// escapes every text and holds the map's values; the PDF is one A4 page with
// its fonts embedded and the serial, the plate and the translated captions in
// Polish, English, Thai and Chinese (poppler's pdfinfo, pdffonts, pdftotext);
// the data are filled as the screens show them; a file that cannot be written
// is said and left alone; rendering again and again keeps no memory.

#include <gtest/gtest.h>

#include "data/fuelcolors.h"

#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lang/language.h"
#include "lang/utf.h"
#include "lang_fixture.h"
#include "screens/reportfill.h"
#include "workshop/report.h"
#include "workshop/reportlayout.h"

namespace {

struct SCommand {
    int status = -1;
    std::string out;
};

// A shell command's standard output and exit status.
SCommand run(const std::string& command) {
    SCommand r;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string withoutSpaces(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r')
            out += c;
    return out;
}

int mapValueAt(int speed, int petrol) { return (speed * 7 + petrol * 5) % 101 - 50; }

SReportData sampleData() {
    SReportData d;
    d.workshopName = "Auto Gaz & Syn";
    d.installerName = "Jan Kowalski";
    d.date = "13/12/2026";
    d.vehicle.plate = "<script>alert('x')</script>";
    d.vehicle.vin = "WVWZZZ1JZXW000001";
    d.vehicle.make = "Škoda";
    d.vehicle.model = "Octavia";
    d.vehicle.owner = "Zażółć \"Gęślą\" Jaźń";
    d.serial = "ORB7654321";
    d.firmware = "2.3";
    d.productionDate = "21/06/2008";
    d.installation = {true, "01/02/2024", "GAZMAX", "2.3", "1600"};
    d.mainSettings = {{"Typ paliwa", "LPG"}, {"Obroty przełączania", "1500"}};
    d.mainCorrections = {"1.00", "1.05", "0.95", "1.10"};
    d.lastCalibration = "1.07 ms, 102 kPa";
    for (int s = 0; s < kSpeedBands; ++s)
        for (int p = 0; p < kPetrolBands; ++p)
            d.map[static_cast<size_t>(s)][static_cast<size_t>(p)] = mapValueAt(s, p);
    for (int n = 0; n < kReportCurveBands; ++n)
        d.curve[static_cast<size_t>(n)] = n * 3 - 20;
    d.errors = std::vector<std::string>{"Czujnik temperatury reduktora <uszkodzony>"};
    d.nextInspection = "120 h";
    return d;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override { setLanguageDirectory(std::string(Q385_BIN_DIR) + "/share/OB_Lang"); }
    std::string file(const std::string& name) const { return m_dir.path() + "/" + name; }

    CLangStateGuard m_guard;
    CTempDir m_dir;
};

// The captions the report shows, as each language's reader sees them.
struct SCaptions {
    int language;
    const char* title;
    const char* vehicle;
    const char* map;
    const char* axisRpm;
    const char* nextInspection;
    const char* signature;
};

const SCaptions kCaptions[] = {
    {kPolish, "Raport z montażu instalacji gazowej", "Pojazd", "Mapa wtrysku [%]", "Obroty silnika [obr/min]",
     "Następny przegląd instalacji", "Podpis instalatora"},
    {kEnglish, "Gas installation report", "Vehicle", "Injection map [%]", "Engine speed [rpm]",
     "Next inspection of the installation", "Installer's signature"},
    {kThai, "รายงานการติดตั้งระบบแก๊ส", "รถยนต์", "แมพการฉีด [%]", "รอบเครื่องยนต์ [รอบ/นาที]", "เช็คระยะครั้งถัดไป",
     "ลายมือชื่อช่างติดตั้ง"},
    {kChinese, "燃气系统安装报告", "车辆", "喷射图 [%]", "发动机转速 [rpm]", "下次系统检查", "安装人员签字"},
};

const SCaptions& captions(int language) {
    for (const SCaptions& c : kCaptions)
        if (c.language == language)
            return c;
    throw std::out_of_range("no captions for this language");
}

const int kLanguages[] = {kPolish, kEnglish, kThai, kChinese};

TEST_F(ReportTest, HtmlIsStrictHtml5WithEveryTextEscapedAndTheMapsValues) {
    const SReportData d = sampleData();
    for (int language : kLanguages) {
        SCOPED_TRACE(std::string(languageCode(language)));
        const std::string html = renderReportHtml(d, language);
        // The plate stays text: escaped, never an element.
        EXPECT_EQ(html.find("<script"), std::string::npos);
        EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
        EXPECT_NE(html.find("Auto Gaz &amp; Syn"), std::string::npos);

        const std::string path = file("report.html");
        const SReportWrite w = writeReportHtml(d, path, language);
        ASSERT_TRUE(w.ok) << noticeText(w.notice);
        const SCommand check = run("/usr/bin/python3 " + quoted(std::string(Q385_TEST_SOURCE_DIR) +
                                                               "/support/html5_check.py") +
                                   " " + quoted(path));
        ASSERT_EQ(check.status, 0) << "html5lib (Debian python3-html5lib) refused it";
        const nlohmann::json j = nlohmann::json::parse(check.out);
        EXPECT_EQ(j["scripts"], 0);
        EXPECT_EQ(j["lang"], std::string(languageCode(language)));
        ASSERT_EQ(j["map"].size(), static_cast<size_t>(kSpeedBands));
        for (int s = 0; s < kSpeedBands; ++s) {
            ASSERT_EQ(j["map"][s].size(), static_cast<size_t>(kPetrolBands));
            for (int p = 0; p < kPetrolBands; ++p)
                EXPECT_EQ(j["map"][s][p], std::to_string(mapValueAt(s, p))) << "row " << s << " column " << p;
        }
        const std::string text = j["text"];
        for (const std::string& shown : {*d.vehicle.plate, *d.vehicle.owner, d.serial, d.errors->front(),
                                         std::string(captions(language).vehicle),
                                         std::string(captions(language).axisRpm)})
            EXPECT_NE(text.find(shown), std::string::npos) << shown;
    }
}

TEST_F(ReportTest, PdfIsOnePageWithEmbeddedFontsAndItsTextsInEachLanguage) {
    const SReportData d = [] {
        SReportData r = sampleData();
        r.vehicle.plate = "WX 12345";
        return r;
    }();
    for (int language : kLanguages) {
        SCOPED_TRACE(std::string(languageCode(language)));
        const std::string path = file(std::string("report-") + std::string(languageCode(language)) + ".pdf");
        const SReportWrite w = writeReportPdf(d, path, language);
        ASSERT_TRUE(w.ok) << noticeText(w.notice);

        const SCommand info = run("pdfinfo " + quoted(path));
        ASSERT_EQ(info.status, 0);
        EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
        EXPECT_NE(info.out.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info.out;

        // Every font listed is embedded: the column "emb" of each font line says yes.
        const SCommand fonts = run("pdffonts " + quoted(path));
        ASSERT_EQ(fonts.status, 0);
        std::istringstream lines(fonts.out);
        std::string line;
        int listed = 0;
        while (std::getline(lines, line)) {
            if (line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0 || line.empty())
                continue;
            ++listed;
            EXPECT_NE(line.find(" yes yes "), std::string::npos) << line;
        }
        EXPECT_GT(listed, 0);

        // pdftotext splits Thai clusters with spaces now and then: compared without them.
        const SCommand text = run("pdftotext -enc UTF-8 " + quoted(path) + " -");
        ASSERT_EQ(text.status, 0);
        const std::string found = withoutSpaces(text.out);
        const SCaptions& c = captions(language);
        for (const std::string& shown : {d.serial, *d.vehicle.plate, std::string(c.title), std::string(c.vehicle),
                                         std::string(c.map), std::string(c.nextInspection)})
            EXPECT_NE(found.find(withoutSpaces(shown)), std::string::npos) << shown;
        // The title is translated, not left in Polish.
        if (language != kPolish)
            EXPECT_EQ(found.find(withoutSpaces(captions(kPolish).title)), std::string::npos);
    }
}

TEST_F(ReportTest, LongTextsAndManyErrorsStayOnOnePageWithItsEndShown) {
    SReportData d = sampleData();
    d.workshopName = std::string(300, 'W');
    d.vehicle.owner = "Zofia Wiśniewska-Kowalczyk (firma Transport i Spedycja ZWK) " + std::string(200, 'o');
    d.vehicle.model = "Passat Variant 1.8 T 20V Highline 4Motion Passat Variant 1.8 T 20V Highline 4Motion";
    d.mainSettings.assign(12, {"Ciśnienie przełączania na benzynę [kPa] (długa etykieta)", std::string(120, 'x')});
    std::vector<std::string> errors;
    for (int i = 1; i <= 40; ++i)
        errors.push_back("Injector " + std::to_string(i) + " circuit open or shorted to ground; check the wiring");
    d.errors = errors;
    d.nextInspection = "9999 h";
    for (int language : {kPolish, kThai}) {
        SCOPED_TRACE(std::string(languageCode(language)));
        const std::string path = file("long.pdf");
        ASSERT_TRUE(writeReportPdf(d, path, language).ok);
        EXPECT_NE(run("pdfinfo " + quoted(path)).out.find("Pages:           1\n"), std::string::npos);
        const std::string text = withoutSpaces(run("pdftotext -enc UTF-8 " + quoted(path) + " -").out);
        // The first error, the count of those left out, and what follows them.
        EXPECT_NE(text.find(withoutSpaces(errors.front())), std::string::npos);
        EXPECT_EQ(text.find(withoutSpaces(errors.back())), std::string::npos);
        EXPECT_NE(text.find("\u2026(+"), std::string::npos);
        EXPECT_NE(text.find("9999h"), std::string::npos);
        EXPECT_NE(text.find(withoutSpaces(captions(language).signature)), std::string::npos);
        // Every part stays inside the sheet: the last text is above its bottom edge.
        const SCommand box = run("pdftotext -bbox " + quoted(path) + " -");
        double lowest = 0;
        for (size_t at = box.out.find("yMax=\""); at != std::string::npos; at = box.out.find("yMax=\"", at + 1))
            lowest = std::max(lowest, std::stod(box.out.substr(at + 6)));
        EXPECT_GT(lowest, 700.0);
        EXPECT_LT(lowest, 841.89 - 20);
    }
}

TEST_F(ReportTest, OutsideNamesAreDecodedByTheEightBitRuleAndControlsShownInBothRenderers) {
    SReportData d = sampleData();
    // "Żółty" in code page 1250, as an older configuration or a shell in that
    // code page gives it; a control sequence in a name and in stored vehicle texts.
    d.workshopName = "\xAF\xF3\xB3ty Gaz";
    d.installerName = "Jan\x1B[31m Nowak";
    d.vehicle.plate = "WX\t1\n2";
    d.vehicle.owner = "Anna\x1B]0;x\x07";
    const std::string html = renderReportHtml(d, kPolish);
    EXPECT_TRUE(isUtf8(html));
    EXPECT_NE(html.find("\u017B\u00F3\u0142ty Gaz"), std::string::npos);
    EXPECT_NE(html.find("Jan\\x1B[31m Nowak"), std::string::npos);
    EXPECT_NE(html.find("WX\\x091\\x0A2"), std::string::npos);
    EXPECT_NE(html.find("Anna\\x1B]0;x\\x07"), std::string::npos);
    for (char c : html)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << "a control byte in the HTML: "
                                                                          << static_cast<int>(c);

    const std::string path = file("names.pdf");
    const SReportWrite w = writeReportPdf(d, path, kPolish);
    ASSERT_TRUE(w.ok) << noticeText(w.notice);
    const SCommand text = run("pdftotext -enc UTF-8 " + quoted(path) + " -");
    ASSERT_EQ(text.status, 0);
    const std::string found = withoutSpaces(text.out);
    EXPECT_NE(found.find("\u017B\u00F3\u0142tyGaz"), std::string::npos) << text.out;
    EXPECT_EQ(found.find("\uFFFD"), std::string::npos) << text.out;
    EXPECT_NE(found.find("Jan\\x1B[31mNowak"), std::string::npos) << text.out;
    EXPECT_NE(found.find("WX\\x091\\x0A2"), std::string::npos) << text.out;
}

TEST_F(ReportTest, AFileThatCannotBeWrittenIsSaidAndNothingIsLeft) {
    // A regular file where the directory should be.
    const std::string notDir = file("plain");
    std::ofstream(notDir) << "x";
    for (const std::string& path : {notDir + "/report.pdf", m_dir.path()}) {
        SCOPED_TRACE(path);
        const SReportWrite w = writeReportPdf(sampleData(), path, kEnglish);
        EXPECT_FALSE(w.ok);
        const std::string message = noticeTextIn(kEnglish, w.notice);
        EXPECT_NE(message.find("The report cannot be written: "), std::string::npos) << message;
        EXPECT_NE(message.find("The report file was neither created nor changed; check the directory and the "
                               "free space, then make the report again."),
                  std::string::npos)
            << message;
    }
    // An existing report is replaced whole, and no temporary file stays beside it.
    const std::string path = file("car.html");
    std::ofstream(path) << "old";
    ASSERT_TRUE(writeReportHtml(sampleData(), path, kPolish).ok);
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "<!DOCTYPE html>");
    EXPECT_EQ(run("ls " + quoted(m_dir.path())).out, "car.html\nplain\n");
}

TEST_F(ReportTest, ThePageAsAnImageForPrintingIsA4AtTheDotsAsked) {
    const std::string png = renderReportPng(sampleData(), kChinese, 100);
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // Width and height from the header: 595.276 x 841.89 pt at 100 dpi.
    auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(png[at])) << 24 |
               static_cast<uint32_t>(static_cast<uint8_t>(png[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(png[at + 2])) << 8 | static_cast<uint8_t>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 827u);
    EXPECT_EQ(be32(20), 1169u);
    // Something is drawn: a blank page compresses to far less.
    EXPECT_GT(png.size(), 40000u);
}

// The resident size of this process in bytes, after handing the allocator's
// free pages back, so that only memory still held counts.
long residentBytes() {
    ::malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

TEST_F(ReportTest, TwoHundredReportsInOneProcessKeepNoMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers keep freed memory aside (quarantine, shadow), so the resident
    // size says nothing there; the normal build measures it.
    GTEST_SKIP() << "resident size is not measurable under a sanitizer";
#endif
    // Every report the window prints or saves is rendered in the same
    // process: what one render takes must be given back. Each round renders
    // the HTML and the PDF of another car, every fifth the printed page too;
    // the first rounds (every language twice, for the fonts it needs) fill the
    // caches that are built once and are not counted.
    auto round = [](int i) {
        SReportData d = sampleData();
        d.vehicle.plate = "WX " + std::to_string(10000 + i);
        d.serial = "ORB" + std::to_string(7000000 + i * 37);
        d.errors = std::vector<std::string>(static_cast<size_t>(i % 5), "Wtryskiwacz " + std::to_string(i % 8 + 1));
        const int language = kLanguages[static_cast<size_t>(i) % std::size(kLanguages)];
        std::string why;
        const std::string html = renderReportHtml(d, language);
        const std::string pdf = renderReportPdf(d, language, why);
        const std::string png = i % 5 == 0 ? renderReportPng(d, language, 30) : "\x89PNG";
        return html.size() > 1000 && pdf.rfind("%PDF-", 0) == 0 && png.rfind("\x89PNG", 0) == 0;
    };
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(round(i));
    const long before = residentBytes();
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(round(i)) << i;
    const long grown = residentBytes() - before;
    EXPECT_LT(grown, 5L << 20) << "grew by " << grown / 1024 << " KiB over 200 reports";
}

TEST(ReportCurve, ValuesBeyondTheControllersRangeCountAsItsLimit) {
    // The chart's range for one point's value among zeros; any int may come in.
    const struct {
        int value;
        int range;
    } cases[] = {{0, 25}, {-25, 25}, {26, 30}, {-33, 35}, {50, 50}, {-50, 50},
                 {51, 50}, {-51, 50}, {INT_MAX, 50}, {INT_MIN, 50}, {INT_MAX - 3, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SReportData d = sampleData();
        d.curve.fill(0);
        d.curve[7] = c.value;
        EXPECT_EQ(reportCurveRange(d), c.range);
        // Every point of the HTML chart lies inside its plot: y from 8 to 140.
        const std::string html = renderReportHtml(d, kEnglish);
        size_t circles = 0;
        for (size_t at = html.find("<circle cx=\""); at != std::string::npos; at = html.find("<circle cx=\"", at + 1)) {
            const size_t cy = html.find("cy=\"", at) + 4;
            const double y = std::stod(html.substr(cy));
            EXPECT_GE(y, 8.0);
            EXPECT_LE(y, 140.0);
            ++circles;
        }
        EXPECT_EQ(circles, 20u);
        std::string why;
        EXPECT_EQ(renderReportPdf(d, kEnglish, why).rfind("%PDF-", 0), 0u) << why;
    }
}

TEST(ReportHeat, ColoursRunFromBlueThroughWhiteToRedAndStopAtTheLimits) {
    EXPECT_EQ(mapHeatColour(0), 0xFFFFFFu);
    const unsigned rich = mapHeatColour(50), lean = mapHeatColour(-50);
    EXPECT_GT(rich >> 16 & 0xFF, rich & 0xFF);  // red over blue
    EXPECT_GT(lean & 0xFF, lean >> 16 & 0xFF);  // blue over red
    EXPECT_EQ(mapHeatColour(120), rich);
    EXPECT_EQ(mapHeatColour(-100), lean);
    // Stronger with the value.
    EXPECT_LT(mapHeatColour(40) & 0xFF, mapHeatColour(10) & 0xFF);
    // Dark cells get white numbers, pale ones dark numbers.
    EXPECT_TRUE(mapTextLight(rich));
    EXPECT_TRUE(mapTextLight(lean));
    EXPECT_FALSE(mapTextLight(mapHeatColour(5)));
    EXPECT_FALSE(mapTextLight(0xFFFFFF));
}

TEST_F(ReportTest, FilledAsTheScreensShowTheRecord) {
    setCurrentLanguage(kPolish);
    CLPGSettings s;
    s.m_devInfo.m_serial = "ORB42";
    s.m_devInfo.m_version = 0x0203;
    s.m_devInfo.m_injCount = 4;
    s.m_mainCorr.m_mainCorr = {1.05, 0.9, 1.0, 1.234, 2, 2, 2, 2};
    s.m_injMapTable[petrolBandOfMs(5)][speedBandOfRpm(2500)] = 12;
    s.m_injMapTable[petrolBandOfMs(20)][speedBandOfRpm(8000)] = -30;
    s.setupTimes1(1) = 12.7;
    s.setupTimes1(20) = -7.9;
    s.m_advancedSetup.m_advancedFlags |= 0x01;
    s.m_advancedSetup.m_nextInspection = 2 * 3600 * 150;  // due at 150 h on gas
    s.m_devInfo.m_statistic.lpg = 2 * 3600 * 30;          // 30 h driven
    SReportData d;
    fillReportFromSettings(d, s);
    EXPECT_EQ(d.serial, "ORB42");
    EXPECT_EQ(d.firmware, "2.3");
    EXPECT_EQ(d.mainCorrections, (std::vector<std::string>{"1.05", "0.90", "1.00", "1.23"}));
    EXPECT_EQ(d.map[speedBandOfRpm(2500)][petrolBandOfMs(5)], 12);
    EXPECT_EQ(d.map[speedBandOfRpm(8000)][petrolBandOfMs(20)], -30);
    EXPECT_EQ(d.curve[0], 12);   // the chart's point: cut toward zero
    EXPECT_EQ(d.curve[19], -7);
    EXPECT_EQ(d.nextInspection, "120 h jazdy na LPG");
    ASSERT_FALSE(d.mainSettings.empty());
    EXPECT_EQ(d.mainSettings.front().value, "LPG");
    EXPECT_FALSE(d.installation.present);

    s.m_advancedSetup.m_advancedFlags &= static_cast<uint8_t>(~0x01);
    s.m_devInfo.m_injCount = 0;  // not said: all eight
    fillReportFromSettings(d, s);
    EXPECT_EQ(d.nextInspection, "Wyłączony");
    EXPECT_EQ(d.mainCorrections.size(), 8u);
}

TEST_F(ReportTest, ErrorTextBecomesOneFaultALine) {
    setCurrentLanguage(kPolish);
    // The decoder ends a fault that may be one of two with " lub" (" or").
    const std::string decoded = "  Wtryskiwacz 1 lub\r\n  Wtryskiwacz 2\r\n\r\nCzujnik ciśnienia  \n";
    EXPECT_EQ(reportErrorLinesOf(decoded),
              (std::vector<std::string>{"Wtryskiwacz 1", "Wtryskiwacz 2", "Czujnik ciśnienia"}));
    EXPECT_TRUE(reportErrorLinesOf("").empty());
}

TEST(ReportFormat, TheExtensionChoosesPdfOrHtmlInAnyCase) {
    const struct {
        const char* path;
        EReportFormat format;
    } cases[] = {
        {"report.pdf", EReportFormat::Pdf},       {"/tmp/a.b/REPORT.PDF", EReportFormat::Pdf},
        {"visit.html", EReportFormat::Html},      {"visit.HtM", EReportFormat::Html},
        {"report", EReportFormat::None},          {"report.", EReportFormat::None},
        {"report.txt", EReportFormat::None},      {"/tmp/a.pdf/report", EReportFormat::None},
        {".pdf", EReportFormat::None},            {"/tmp/.html", EReportFormat::None},
        {"report.pdf.txt", EReportFormat::None},  {"", EReportFormat::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportFormatOf(c.path), c.format) << c.path;
}

}  // namespace

TEST_F(ReportTest, TheDriveAnalysisShowsItsFindingsOrThatNoneWasFoundWithItsCoverage) {
    // Without a kept drive the report has no such part.
    const SReportData plain = sampleData();
    EXPECT_EQ(renderReportHtml(plain, kPolish).find("Analiza jazdy"), std::string::npos);

    SReportData d = sampleData();
    SReportDriveAnalysis a;
    a.minutes = 12.4;
    a.gas[2][4] = 30;     // 2000 rpm, 6 ms: on gas
    a.petrol[0][1] = 40;  // 1000 rpm, 3 ms: on petrol only
    d.driveAnalysis = a;
    const struct {
        int language;
        std::vector<std::string> findings;
        const char* heading;
        const char* line;
        const char* coverage;
    } cases[] = {
        {kPolish, {}, "Analiza jazdy", "Nie znaleziono usterki w 12 min jazdy.", "Odwiedzone komórki mapy: 1 na gazie, 1 na benzynie."},
        {kEnglish, {}, "Drive analysis", "No fault found in 12 minutes of driving.", "Map cells visited: 1 on gas, 1 on petrol."},
        {kEnglish, {"warning, 30-40 s: check the reducer"}, "Drive analysis", "warning, 30-40 s: check the reducer",
         "Map cells visited: 1 on gas, 1 on petrol."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        d.driveAnalysis->findings = c.findings;
        const std::string html = renderReportHtml(d, c.language);
        EXPECT_NE(html.find(std::string("<h2>") + c.heading + "</h2>"), std::string::npos);
        EXPECT_NE(html.find(std::string("<li>") + c.line + "</li>"), std::string::npos);
        EXPECT_NE(html.find(c.coverage), std::string::npos);
        // The cells in the fuels' colours of every screen: gas blue, petrol only red.
        EXPECT_NE(html.find("style=\"background:#0000be\" title=\"30 / 0\""), std::string::npos);
        EXPECT_NE(html.find("style=\"background:#be0000\" title=\"0 / 40\""), std::string::npos);
        if (c.findings.empty())
            EXPECT_EQ(html.find("check the reducer"), std::string::npos);

        const std::string path = file("drive.pdf");
        ASSERT_TRUE(writeReportPdf(d, path, c.language).ok);
        const SCommand info = run("pdfinfo " + quoted(path));
        EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
        const std::string text = withoutSpaces(run("pdftotext -enc UTF-8 " + quoted(path) + " -").out);
        for (const char* shown : {c.heading, c.line, c.coverage})
            EXPECT_NE(text.find(withoutSpaces(shown)), std::string::npos) << shown;
    }
    EXPECT_EQ(coverageCellColour(0, 0), 0xffffffu);
    EXPECT_EQ(coverageCellColour(3, 9), rgbHex(fuelcolors::kLpg));
    EXPECT_EQ(coverageCellColour(0, 9), rgbHex(fuelcolors::kPetrol));
}
