// The unit tests' program: every test runs with a data home of its own.

#include <gtest/gtest.h>

#include "private_data_home.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new CPrivateDataHome);
    return RUN_ALL_TESTS();
}
