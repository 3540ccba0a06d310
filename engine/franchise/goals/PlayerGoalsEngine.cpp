/*
 * Runs the favourite player's cycle: a goal is drawn, progress is counted, a level is bought and
 * the next goal is drawn. The state lives in one goalData object, which ExportGoalData loads on
 * first use and the other methods reach through Data(). InitMetadata must come before drawing a
 * goal or asking for a price or the maximum level. Levels and goals are kept by player id, so
 * those of former favourites remain.
 */
#include "engine/franchise/goals/PlayerGoalsEngine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

// Passed to both Load and Save, so that they address the same place.
constexpr bool IN_SLOT = true;

}  // namespace

PlayerGoalsEngine& PlayerGoalsEngine::GetInstance() {
    return ProcessWide<PlayerGoalsEngine>();
}

bool PlayerGoalsEngine::HasFavoritePlayer(const PlayerList& players) {
    const std::string favoriteId = GetFavoritePlayerId();
    // False for a favourite who is not among these players, even though the id is still set.
    return !favoriteId.empty() && std::ranges::count(players, favoriteId, &SportsPlayer::id) > 0;
}

void PlayerGoalsEngine::DesignateAsFavoritePlayer(const SportsPlayer& player) {
    Data().FavoritePlayerId = player.id;
    // Keeps a level that is already there. The entry matters even at 0, because IsLevelUpAvailable
    // refuses a player without one.
    Data().MapPlayerIdAndlevel.try_emplace(player.id, 0);
    GenerateGoalForPlayer(player);
    Save();
}

void PlayerGoalsEngine::GenerateGoalForPlayer(const SportsPlayer& player) {
    RequireInit();
    const auto metadata = ListExtensions::Sample(
        ListExtensions::Where(listGoalMetadatas, [&](const auto& candidate) { return candidate->IsFor(player); }));
    // When no template fits, the map stays as it is, and a new favourite has no goal.
    if (!metadata) return;

    PlayerGoal goal;
    goal.MetadataId = metadata->Id;
    goal.Target = RandomExtension::NextInt(metadata->MinRange, metadata->MaxRange);
    // A draw of 12 stays 12 at level 0 and becomes 36 at level 2.
    if (metadata->CanRangeBeMultipliedByLevel) goal.Target *= GetPlayerCurrentLevel(player) + 1;
    // Replaces the former goal, and progress starts again from 0.
    Data().MapPlayerIdAndGoal[player.id] = goal;
}

std::optional<PlayerGoal> PlayerGoalsEngine::GetPlayerGoal(const SportsPlayer& player) {
    const auto& goals = Data().MapPlayerIdAndGoal;
    // This is a copy: changing it does not change the stored goal.
    return goals.contains(player.id) ? std::optional(goals.at(player.id)) : std::nullopt;
}

void PlayerGoalsEngine::IncrementGoalCounter(const SportsPlayer& player, int count) {
    if (auto& goals = Data().MapPlayerIdAndGoal; goals.contains(player.id)) {
        PlayerGoal& goal = goals.at(player.id);
        // Progress stops at the target, and the sign of the count is dropped: 8 of 10 with a count
        // of -5 gives 10, not 13 or 3.
        goal.CurrentProgress = std::min(goal.Target, goal.CurrentProgress + std::abs(count));
    }
    Save();
}

int PlayerGoalsEngine::GetPlayerCurrentLevel(const SportsPlayer& player) {
    return ListExtensions::GetValueOrDefault(Data().MapPlayerIdAndlevel, player.id);
}

bool PlayerGoalsEngine::IsLevelUpAvailable(const SportsPlayer& player) {
    if (!Data().MapPlayerIdAndlevel.contains(player.id) || HasReachedMaxLevel(player)) return false;
    const std::optional<PlayerGoal> goal = GetPlayerGoal(player);
    return goal && goal->IsFinished();
}

int PlayerGoalsEngine::GetLevelUpPrice(const SportsPlayer& player) {
    // The price list is indexed by the current level, and a level beyond its end throws
    // std::out_of_range.
    return Generic().TrainingPointsRequiredForLevelUp.at(GetPlayerCurrentLevel(player));
}

void PlayerGoalsEngine::LevelUpPlayer(SportsTeam& coachTeam, const SportsPlayer& player) {
    // Paid before the level goes up, since the price depends on the level being left. The new goal
    // comes after it, so it is scaled by the new level.
    coachTeam.AddTrainingPoints(-GetLevelUpPrice(player));
    ++Data().MapPlayerIdAndlevel[player.id];
    // At the top level the finished goal stays, and IsLevelUpAvailable then refuses because of the
    // level.
    if (!HasReachedMaxLevel(player)) GenerateGoalForPlayer(player);
    Save();
}

void PlayerGoalsEngine::RequireInit() const {
    if (!generic) throw std::logic_error("You need to init the PlayerGoalsEngine before using init");
}

const PlayerGoalGenericMetadatas& PlayerGoalsEngine::Generic() const {
    RequireInit();
    return *generic;
}

const PlayerGoalMetadata* PlayerGoalsEngine::FindMetadata(const std::string& id) const {
    const auto found = std::ranges::find(listGoalMetadatas, id, &PlayerGoalMetadata::Id);
    return found == listGoalMetadatas.end() ? nullptr : found->get();
}

// Gives the live object, not a copy, so changes made through it reach the next Save. A career with
// nothing stored starts with empty data.
std::shared_ptr<PlayerGoalData> PlayerGoalsEngine::ExportGoalData() {
    if (!goalData)
        goalData = DataContainer::Instance().GetDataSaver().Load<PlayerGoalData>(PREFS_PLAYER_GOALS, IN_SLOT);
    if (!goalData) goalData = std::make_shared<PlayerGoalData>();
    return goalData;
}

void PlayerGoalsEngine::ImportGameSave(std::shared_ptr<PlayerGoalData> playerGoalData) {
    goalData = std::move(playerGoalData);
    Save();
}

// Writes goalData as it stands, without loading it first; a method that changes the data has to go
// through Data() beforehand.
void PlayerGoalsEngine::Save() {
    DataContainer::Instance().GetDataSaver().Save(PREFS_PLAYER_GOALS, goalData, IN_SLOT);
}

}  // namespace torvek
