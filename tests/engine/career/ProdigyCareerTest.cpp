/*
 * Creates a character in one save slot, restarts the game on that slot and then on another, and
 * checks what the same engine reference returns each time.
 */
#include <gtest/gtest.h>

#include "engine/baseball/prodigy/ProdigyEngine.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/IDataSaver.h"

namespace torvek {
namespace {

// The baseball engine readies the prodigy mode, and a change of slot finds that slot's prodigy, or none.
TEST(ProdigyCareer, EachSlotHasItsOwnProdigy) {
    const auto pilot = Autopilot::Start(GameType::Baseball, std::make_shared<DataSaver>());
    ProdigyEngine& prodigy = ProdigyEngine::GetInstance();
    EXPECT_FALSE(prodigy.Metadata().ListEquipments.empty());

    const auto created = prodigy.CreateCharacter("C", "Noor", "Abbas");
    DataContainer& data = DataContainer::Instance();
    const std::string slot = data.GetDataSaver().GetCurrentGameId();
    data.RestartGame();
    const auto reloaded = prodigy.GetCharacter();
    ASSERT_NE(reloaded, nullptr);
    // A different object with the same name shows that the restart replaced the instance in memory
    // and still kept the character.
    EXPECT_NE(reloaded, created);
    EXPECT_EQ(reloaded->Name, "Abbas");

    // The suffix gives an id that differs from the first slot's, and no character was created
    // under it, so the earlier one must not linger.
    data.GetDataSaver().SetCurrentGameId(slot + "-other");
    data.RestartGame();
    EXPECT_EQ(prodigy.GetCharacter(), nullptr);
}

}  // namespace
}  // namespace torvek
