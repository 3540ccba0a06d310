#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "tests/support/MortalSaver.h"

namespace torvek::test {

// Makes `move` again and again from the files as they are now, each time dying at a later write, and restarts on what
// is left before `check`. The many writes of schedule days in a row are all alike, so the first of them stands for the
// others.
template <class Restart, class Move, class Check>
void DieAtEachWriteOf(MortalSaver& disk, Restart restart, Move move, Check check) {
    const auto before = disk.files;
    disk.writtenKeys.clear();
    move();
    const std::vector<std::string> keys = disk.writtenKeys;
    ASSERT_FALSE(keys.empty());
    const auto isDay = [&](int i) { return i >= 0 && keys[i].starts_with(DataContainer::PREFS_GAMEDAY); };

    for (int writes = 0; writes < std::ssize(keys); ++writes) {
        if (isDay(writes) && isDay(writes - 1) && isDay(writes - 2)) continue;
        SCOPED_TRACE("killed before writing " + keys[writes]);
        disk.files = before;
        restart();
        disk.writesLeft = writes;
        move();
        disk.writesLeft = -1;
        restart();
        check();
    }
}

}  // namespace torvek::test
