/*
 * Turns a controller's probe-type code into voltage thresholds and a range, then classifies a
 * voltage as lean, between or rich against them.
 */
#include "analysis/lambda.h"

SLambdaScale lambdaScale(uint8_t lambdaType) {
    // The 0-1 V thresholds, 20 % and 80 % of the range, carried over.
    auto scaled = [](double low, double high, bool inverted) {
        const double span = high - low;
        SLambdaScale s;
        s.lowV = low;
        s.highV = high;
        s.inverted = inverted;
        // For 0.8-1.6 V the span is 0.8, so lean is below 0.96 V and rich above 1.44 V; inverted
        // 0-5 V is lean above 4 V and rich below 1 V.
        s.leanBelowV = inverted ? high - 0.2 * span : low + 0.2 * span;
        s.richAboveV = inverted ? high - 0.8 * span : low + 0.8 * span;
        return s;
    };
    switch (lambdaType) {
    case lambda_type::k0to1V: return scaled(0.0, 1.0, false);
    case lambda_type::k08to16V: return scaled(0.8, 1.6, false);
    case lambda_type::k0to5V: return scaled(0.0, 5.0, false);
    case lambda_type::k5to0V: return scaled(0.0, 5.0, true);
    default: {
        SLambdaScale s = scaled(0.0, 1.0, false);
        s.known = false;
        return s;
    }
    }
}

ELambdaSide lambdaSide(double volts, const SLambdaScale& s) {
    // On an inverted probe higher voltage is leaner, so the comparisons flip; a value exactly on a
    // threshold is Between either way.
    if (s.inverted) {
        if (volts > s.leanBelowV)
            return ELambdaSide::Lean;
        if (volts < s.richAboveV)
            return ELambdaSide::Rich;
        return ELambdaSide::Between;
    }
    if (volts < s.leanBelowV)
        return ELambdaSide::Lean;
    if (volts > s.richAboveV)
        return ELambdaSide::Rich;
    return ELambdaSide::Between;
}
