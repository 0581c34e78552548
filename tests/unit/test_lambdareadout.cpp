// The lambda read-out of the strip, the dashboard, the chart and monitor: lambda
// 1, and lambda 2 only where the settings fit it, in volts with two decimals and
// the side of the mixture by the probe type of the settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/diagdata.h"
#include "link/diagrecording.h"
#include "screens/livechart.h"
#include "screens/livevalues.h"
#include "screens/stripformat.h"

namespace {

// What one probe's read-out shows: the text with the Polish side word, the
// side's machine name and the field's colours.
struct SShown {
    std::string text, name;
    SRgb background, foreground;
    bool operator==(const SShown&) const = default;
};

std::vector<SShown> shown(const SLiveValues& v) {
    std::vector<SShown> out;
    for (const SLambdaReading& r : lambdaReadings(v)) {
        const SFieldLook look = lambdaLook(r.side);
        EXPECT_EQ(look.text, std::string(lambdaSideWord(r.side)));
        EXPECT_EQ(r.probe, static_cast<int>(out.size()) + 1);
        out.push_back({lambdaReadingText(r, lambdaSideWord(r.side)), lambdaSideName(r.side), look.background,
                       look.foreground});
    }
    return out;
}

void PrintTo(const SShown& s, std::ostream* os) { *os << s.text << " / " << s.name; }

constexpr SRgb kLean{235, 120, 0}, kRich{130, 40, 170}, kPlain{255, 250, 250}, kBlack{0, 0, 0},
    kWhite{255, 255, 255};

}  // namespace

TEST(LambdaReadout, EveryProbeTypeBothProbesAndLambda2Absent) {
    struct Case {
        uint8_t type;
        bool second;
        double l1, l2;
        std::vector<SShown> expected;
    } cases[] = {
        // 0-1 V: lean below 0.2 V, rich above 0.8 V; lambda 2 not fitted is not shown.
        {1, false, 0.10, 0.90, {{"0.10 V ubogo", "lean", kLean, kBlack}}},
        {1, true, 0.45, 0.90, {{"0.45 V", "between", kPlain, kBlack}, {"0.90 V bogato", "rich", kRich, kWhite}}},
        // The side is that of the voltage shown: 0.8039 V reads "0.80 V", not rich.
        {1, false, 0.8039, 0.0, {{"0.80 V", "between", kPlain, kBlack}}},
        {1, true, 0.196, 0.8051, {{"0.20 V", "between", kPlain, kBlack}, {"0.81 V bogato", "rich", kRich, kWhite}}},
        // 0.8-1.6 V: lean below 0.96 V, rich above 1.44 V.
        {6, true, 0.90, 1.50, {{"0.90 V ubogo", "lean", kLean, kBlack}, {"1.50 V bogato", "rich", kRich, kWhite}}},
        {6, false, 1.20, 0.0, {{"1.20 V", "between", kPlain, kBlack}}},
        // 0-5 V: lean below 1 V, rich above 4 V.
        {2, true, 4.50, 0.50, {{"4.50 V bogato", "rich", kRich, kWhite}, {"0.50 V ubogo", "lean", kLean, kBlack}}},
        // 5-0 V, inverted: high is lean.
        {4, true, 4.50, 0.50, {{"4.50 V ubogo", "lean", kLean, kBlack}, {"0.50 V bogato", "rich", kRich, kWhite}}},
        {4, false, 2.50, 4.50, {{"2.50 V", "between", kPlain, kBlack}}},
        // An unknown type is read as 0-1 V.
        {0, false, 0.95, 0.0, {{"0.95 V bogato", "rich", kRich, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << (c.second ? ", two probes" : ", one probe"));
        SLiveValues v;
        v.lambdaType = c.type;
        v.lambdaSecond = c.second;
        v.lambda1V = c.l1;
        v.lambda2V = c.l2;
        EXPECT_EQ(shown(v), c.expected);
    }
}

TEST(LambdaReadout, TheSideWordIsLeftOutBetweenTheSides) {
    EXPECT_EQ(lambdaReadingText({1, 0.843, ELambdaSide::Rich}, "rich"), "0.84 V rich");
    EXPECT_EQ(lambdaReadingText({2, 0.5, ELambdaSide::Between}, "anything"), "0.50 V");
    EXPECT_EQ(lambdaCaption(1), "Lambda 1");
    EXPECT_EQ(lambdaCaption(2), "Lambda 2");
}

// The probes' voltages come from sample bytes 6 and 7 (5 V over 255 steps); the
// type and lambda 2 from the settings copy; a recording is given them.
TEST(LambdaReadout, ValuesFromASampleAndFromARecordingLine) {
    CDiag d;
    d.setByte(0, 3);
    d.setByte(6, 43);  // 0.843 V
    d.setByte(7, 5);   // 0.098 V
    SDiagSettings s;
    s.lambdaType = 1;
    s.lambdaSecond = 1;
    EXPECT_EQ(shown(liveValuesFromSample(d, s)),
              (std::vector<SShown>{{"0.84 V bogato", "rich", kRich, kWhite}, {"0.10 V ubogo", "lean", kLean, kBlack}}));
    s.lambdaType = 4;  // 5-0 V: both below 1 V stand on the rich side
    s.lambdaSecond = 0;
    EXPECT_EQ(shown(liveValuesFromSample(d, s)), (std::vector<SShown>{{"0.84 V bogato", "rich", kRich, kWhite}}));

    SDiagRecord r;
    r.lambda1V = 0.15;
    r.lambda2V = 0.55;
    EXPECT_EQ(shown(liveValuesFromRecord(r, 1)), (std::vector<SShown>{{"0.15 V ubogo", "lean", kLean, kBlack}}));
    EXPECT_EQ(shown(liveValuesFromRecord(r, 1, 2, true)),
              (std::vector<SShown>{{"0.15 V ubogo", "lean", kLean, kBlack}, {"0.55 V ubogo", "lean", kLean, kBlack}}));
}

// The chart draws lambda on a lane of its own in volts: one line, two where
// lambda 2 is fitted, scaled over both.
TEST(LambdaReadout, ChartTraceHasALinePerFittedProbe) {
    EXPECT_EQ(chartTraceMeta(EChartTrace::Lambda).axis, EChartAxis::Lambda);
    EXPECT_STREQ(chartAxisUnit(EChartAxis::Lambda), "V");
    EXPECT_EQ(formatChartValue(EChartTrace::Lambda, 0.843), "0.84");
    EXPECT_EQ(chartTraceMeta(EChartTrace::Lambda).captionKey, "Lambda");

    SLiveValues one;
    one.lambda1V = 0.3;
    one.lambda2V = 4.0;  // not fitted: neither drawn nor scaled
    one.sequence = 1;
    SLiveValues two = one;
    two.lambdaSecond = true;
    two.lambda1V = 0.7;
    two.lambda2V = 0.9;
    two.sequence = 2;
    EXPECT_EQ(chartTraceLines(EChartTrace::Lambda, one, 6), 1);
    EXPECT_EQ(chartTraceLines(EChartTrace::Lambda, two, 6), 2);
    EXPECT_EQ(chartTraceLines(EChartTrace::PetrolTimes, two, 6), 6);
    EXPECT_EQ(chartTraceLines(EChartTrace::EngineSpeed, two, 6), 1);
    EXPECT_DOUBLE_EQ(chartTraceValue(EChartTrace::Lambda, two, 0), 0.7);
    EXPECT_DOUBLE_EQ(chartTraceValue(EChartTrace::Lambda, two, 1), 0.9);
    EXPECT_DOUBLE_EQ(chartTraceValue(EChartTrace::Lambda, one, 1), 0.3);

    CChartHistory h;
    h.add(one);
    EXPECT_EQ(h.range(EChartTrace::Lambda, 6, 0, 10), (std::pair<double, double>{0.3, 0.3}));
    h.add(two);
    EXPECT_EQ(h.range(EChartTrace::Lambda, 6, 0, 10), (std::pair<double, double>{0.3, 0.9}));
}
