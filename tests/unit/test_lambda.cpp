// The side of the mixture a lambda probe's voltage shows, for each probe type
// the controller knows: the 0-1 V thresholds (0.2 V, 0.8 V) scaled to the
// probe's range, inverted for the 5-0 V probe; an unknown type read as 0-1 V.

#include <gtest/gtest.h>

#include "workshop/drivesample.h"
#include "analysis/lambda.h"

TEST(LambdaSide, EveryProbeTypeHasItsThresholds) {
    using S = ELambdaSide;
    const struct {
        uint8_t type;
        double volts;
        S side;
    } cases[] = {
        {1, 0.10, S::Lean},    {1, 0.19, S::Lean},     {1, 0.21, S::Between}, {1, 0.45, S::Between},
        {1, 0.79, S::Between}, {1, 0.81, S::Rich},     {1, 0.95, S::Rich},    {6, 0.90, S::Lean},
        {6, 0.95, S::Lean},    {6, 0.97, S::Between},  {6, 1.43, S::Between}, {6, 1.45, S::Rich},
        {2, 0.90, S::Lean},    {2, 1.10, S::Between},  {2, 3.90, S::Between}, {2, 4.10, S::Rich},
        {4, 4.10, S::Lean},    {4, 3.90, S::Between},  {4, 1.10, S::Between}, {4, 0.90, S::Rich},
        {0, 0.10, S::Lean},    {99, 0.90, S::Rich},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", " << c.volts << " V");
        EXPECT_EQ(lambdaSide(c.volts, c.type), c.side);
    }
    EXPECT_TRUE(lambdaScale(6).known);
    EXPECT_FALSE(lambdaScale(0).known);
    EXPECT_DOUBLE_EQ(lambdaScale(6).lowV, 0.8);
    EXPECT_DOUBLE_EQ(lambdaScale(6).highV, 1.6);
}

TEST(DriveSample, ARecordingIsTimedByItsSampleNumber) {
    std::vector<SDiagRecord> records(3);
    records[2].rpm = 800;
    const TDrive drive = timedByNumber(records);
    ASSERT_EQ(drive.size(), 3u);
    EXPECT_EQ(drive[0].ms, 0);
    EXPECT_EQ(drive[1].ms, 125);
    EXPECT_EQ(drive[2].ms, 250);
    EXPECT_EQ(drive[2].record.rpm, 800);
}
