/*
 * Builds a small asset tree in a temporary folder and checks which file a relative path resolves
 * to, with and without a sport, and that paths leading out of the tree find nothing.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Resources.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using testing::ElementsAre;

struct ResourcesTest : testing::Test {
    ResourcesTest() {
        // Each file contains its own path, so the text that is read tells which file was chosen.
        // The last one lands beside the assets: it exists, so a refusal is not mere absence.
        for (const char* path : {"Data/b.json", "Data/a.json", "football/Data/a.json", "../outside.json"}) {
            Files::WriteAtomically(root / path, path);
        }
        Resources::SetRoot(root);
    }

    test::TemporaryFolder folder;
    // Built from folder, so it must be declared after it.
    const std::filesystem::path root = folder.path / "assets";
};

TEST_F(ResourcesTest, TheSportsFolderComesBeforeTheSharedOne) {
    EXPECT_EQ(Resources::Read("Data/a.json"), "Data/a.json");

    Resources::SetSport("football");
    EXPECT_EQ(Resources::Read("Data/a.json"), "football/Data/a.json");
    EXPECT_EQ(Resources::Read("Data/b.json"), "Data/b.json");
    EXPECT_THROW(Resources::Read("Data/c.json"), std::runtime_error);

    EXPECT_THAT(Resources::List("Data").shared, ElementsAre(root / "Data/a.json", root / "Data/b.json"));
    EXPECT_THAT(Resources::List("Data").ofSport, ElementsAre(root / "football/Data/a.json"));
    EXPECT_THAT(Resources::List("gfx").shared, ElementsAre());
}

TEST_F(ResourcesTest, NoPathLeavesTheAssets) {
    EXPECT_FALSE(Resources::Find("../outside.json"));
    EXPECT_FALSE(Resources::Find("Data/../../outside.json"));
    // Joining an absolute path to the root would replace the root altogether.
    EXPECT_FALSE(Resources::Find((folder.path / "outside.json").native()));
    EXPECT_THAT(Resources::List("..").shared, ElementsAre());
}

}  // namespace
}  // namespace torvek
