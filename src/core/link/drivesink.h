#pragma once
// Where the polling thread hands each live sample of a real controller so that
// the drive is kept (the workshop record's keeper). The device holds at most
// one sink; the document installs it when a visit begins. The call comes on
// the polling thread for every sample and must return at once: a copy into
// memory, nothing written, nothing waited for.

#include "link/diagdata.h"

class IDriveSink {
public:
    virtual ~IDriveSink() = default;
    // One live sample, with the settings its values are converted with.
    virtual void keep(const CDiag& sample, const SDiagSettings& settings) = 0;
};
