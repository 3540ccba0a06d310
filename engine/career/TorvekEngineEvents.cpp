// The coach's answer to a random event.
#include <utility>

#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/achievements/AchievementsEngine.h"
#include "engine/franchise/events/RandomEvent.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "engine/franchise/traits/WillEngine.h"
#include "platform/Log.h"

namespace torvek {
namespace {

using enum RandomEventReward::RewardType;

// Neither the stadiums' save nor the traits' is waited for. A failure of one is logged.
void AddStadiumMoney(const SportsTeam& team, int money) {
    IStadiumContainer& stadiums = *StadiumEngine::GetInstance().StadiumContainer;
    Require(stadiums.GetStadiumByTeamId(team.id), "coach's stadium").AddMoney(money, false);
    stadiums.SaveListStadiumsAsync();
}

// Reached only through the default branch of ApplyReward, so training points, stadium money and
// fans never arrive here. A type without a case of its own, also one added later, falls to the
// default and changes morale.
void RewardPlayer(SportsPlayer& player, const SportsTeam& team, const RandomEventReward& reward) {
    WillEngine& traits = WillEngine::GetInstance();
    switch (reward.RewardValueType) {
        case ENERGY: player.addOrRemoveEnergy(reward.RewardValue); break;
        case POPULARITY: player.AddPopularity(reward.RewardValue); break;
        case NICKNAME:
            // A nickname is given once: a player who already has one keeps it, and the reward then
            // does nothing.
            if (player.nickname.empty()) player.nickname = reward.RewardStringValue;
            break;
        case TRAIT:
            if (const auto* trait = reward.FindTrait()) traits.AddTraitToPlayer(player, team, *trait);
            break;
        case TRAIT_REMOVE:
            if (const auto* trait = reward.FindTrait()) traits.RemoveTraitFromPlayer(player, *trait);
            break;
        default: player.addOrRemoveMorale(reward.RewardValue);
    }
}

// An event without a selected player ends here. Nickname and trait rewards are for one player and
// are dropped: ENERGY with -5 calls ApplyEnergyBonus(-5), while TRAIT changes nobody.
void RewardWholeRoster(SportsTeam& team, const RandomEventReward& reward) {
    switch (reward.RewardValueType) {
        case ENERGY: team.ApplyEnergyBonus(reward.RewardValue); break;
        case POPULARITY:
        case NICKNAME:
        case TRAIT:
        case TRAIT_REMOVE: break;
        default: team.ApplyMoraleBonus(reward.RewardValue);
    }
}

void ApplyReward(SportsTeam& team, const RandomEvent& event, const RandomEventReward& reward) {
    switch (reward.RewardValueType) {
        case TRAINING_POINTS: team.AddTrainingPoints(reward.RewardValue); break;
        case STADIUM_MONEY: AddStadiumMoney(team, reward.RewardValue); break;
        case FANS: team.addPopularity(reward.RewardValue); break;
        default:
            // Three cases: no player id means the whole roster, an id that SelectedPlayer finds in
            // the team means that player, and an id it does not find means no reward at all.
            if (event.SelectedPlayerId.empty()) {
                RewardWholeRoster(team, reward);
            } else if (const auto player = event.SelectedPlayer(team)) {
                RewardPlayer(*player, team, reward);
            }
    }
}

}  // namespace

Task<> TorvekEngine::ApplyRandomEventRewards(const Season& season, SportsTeam& coachTeam, RandomEvent& randomEvent,
                                             int choiceIndex) {
    // An index outside ListChoices makes at() throw before the first reward is applied, so nothing
    // has changed by then.
    for (const RandomEventReward& reward : randomEvent.ListChoices.at(choiceIndex).ListRewards) {
        // The guard is entered for each reward. One guard around the whole loop would let a
        // failing reward cut off those after it.
        Logger::Guarded([&] { ApplyReward(coachTeam, randomEvent, reward); });
    }

    PlayerProfile& coach = Require(DataContainer::Instance().GetPlayer(), "coach");
    // OnChoicePicked may give no record, and then none is kept. The record and the unique id are
    // added before the save below, so that they belong to the profile it writes.
    if (auto record = randomEvent.OnChoicePicked(choiceIndex)) coach.ListSavedEventsData.push_back(std::move(record));
    if (randomEvent.IsUnique) coach.ListUniqueEvents.push_back(randomEvent.Id);
    co_await SaveSeasonAndPlayerAsync(season, false);
}

// The event is taken by value because the coroutine still reads it after its wait. The local
// `season` pointer likewise keeps the season alive for ApplyRandomEventRewards, which gets only a
// reference.
Task<> TorvekEngine::AnswerRandomEvent(RandomEvent randomEvent, int choiceIndex) {
    SportWiring& sport = SportWiring::Current();
    const auto season = sport.RequireSeason();
    const Task<> rewards = ApplyRandomEventRewards(*season, sport.GetCoachTeam(), randomEvent, choiceIndex);
    co_await rewards;

    // Comes after the save: if that throws at the co_await, the achievement stays locked.
    if (const auto index = randomEvent.GetAchievementIndex()) {
        AchievementsEngine::GetInstance().UnlockAchievement(*index, true);
    }
}

}  // namespace torvek
