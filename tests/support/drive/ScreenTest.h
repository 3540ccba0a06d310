#pragma once

#include <gmock/gmock.h>

#include "tests/support/Fixtures.h"
#include "tests/support/drive/Driver.h"

namespace torvek::test {

// The game at its main menu, on an empty data folder.
class ScreenTest : public testing::Test {
protected:
    const TemporaryFolder folder;
    Driver game{folder.path};
};

}  // namespace torvek::test
