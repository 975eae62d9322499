// The test programs' entry. Every test runs on a data folder of this run's own,
// never the player's: a test that sets none still writes nothing under $HOME.

#include <gtest/gtest.h>

#include "platform/storage/DataFolder.h"
#include "tests/support/TempFolder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const tw::test::TempFolder data;
    tw::DataFolder::SetPath(data.path());
    return RUN_ALL_TESTS();
}
