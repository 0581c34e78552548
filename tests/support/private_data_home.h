#pragma once
// A data home of the test program's own: backups and settings that tests
// write without choosing a folder land there, never in the user's.

#include <gtest/gtest.h>

#include "lang_fixture.h"
#include "scoped_env.h"

class CPrivateDataHome : public ::testing::Environment {
public:
    void SetUp() override { m_env.set("XDG_DATA_HOME", m_dir.path() + "/data"); }
    void TearDown() override { m_env.restore(); }

private:
    CTempDir m_dir;
    CScopedEnv m_env;
};
