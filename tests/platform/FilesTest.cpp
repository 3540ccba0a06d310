/*
 * Writes files below the data folder and checks three things that writers rely on: another
 * writer's temporary file is not disturbed, modes are limited to the owner, and leftovers are
 * cleared by the process id in their names.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& path) {
    // The mask also keeps the set-id and sticky bits, so a stray one of these fails an exact
    // comparison.
    return fs::status(path).permissions() & fs::perms::all;
}

TEST(Files, AWriterLeavesAnotherWritersTemporaryFileAlone) {
    const fs::path file = DataFolder::Get() / "Save/key.binary";
    Files::WriteAtomically(file, "old");
    // What another copy, or an older build, is writing at this moment.
    const fs::path theirs = Files::WithEnding(file, ".tmp");
    // Were the plain .tmp name used for the next write, this text would be overwritten or renamed
    // over the target.
    Files::WriteAtomically(theirs, "half of theirs");

    Files::WriteAtomically(file, "mine");
    EXPECT_EQ(Files::Read(file), "mine");
    EXPECT_EQ(Files::Read(theirs), "half of theirs");
}

TEST(Files, WhatIsWrittenIsItsOwnersOnlyAndAnOlderFileIsTightenedWhenRewritten) {
    const fs::path folder = DataFolder::Get() / "made/below";
    Files::WriteAtomically(folder / "new.binary", "secret");
    EXPECT_EQ(ModeOf(folder), fs::perms::owner_all);
    // The parent folder did not exist either, so both levels must be made with the owner's mode.
    EXPECT_EQ(ModeOf(folder.parent_path()), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(folder / "new.binary"), fs::perms::owner_read | fs::perms::owner_write);

    const fs::path old = DataFolder::Get() / "old.binary";
    Files::WriteAtomically(old, "before");
    // Opens the mode from 0600 to 0644, so the next write has something to tighten.
    fs::permissions(old,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Files::WriteAtomically(old, "after");
    EXPECT_EQ(ModeOf(old), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, LeftoversOfGoneWritersAreDiscardedAndThoseOfLiveOnesKept) {
    const fs::path folder = DataFolder::Get() / "slot";
    const std::string mine = "key.binary." + std::to_string(getpid()) + "-9.tmp";
    const std::string anotherLiveOne = "key-3.binary." + std::to_string(getppid()) + "-2.tmp";  // who started us
    // Finished files, a name that does not end in .tmp, and temporary files of two running
    // processes: this one and its parent.
    const std::vector<std::string> kept = {"key.binary", "key.binary.tmp.qvlbk", "key-2.binary", mine, anotherLiveOne};
    // Above the highest process id that the system gives.
    const std::vector<std::string> leftovers = {"key.binary.tmp", "key-2.binary.4194305-17.tmp"};
    for (const auto& name : kept) Files::WriteAtomically(folder / name, "x");
    // The first leftover has no process id in its name. WriteAtomically must leave such a file
    // alone, but DiscardLeftovers removes it.
    for (const auto& name : leftovers) Files::WriteAtomically(folder / name, "x");

    Files::DiscardLeftovers(folder);
    // A folder that does not exist must be accepted without an exception.
    Files::DiscardLeftovers(folder / "missing");
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
    for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(folder / name)) << name;
}

}  // namespace
}  // namespace torvek
