// Rewards and unlocks.
#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/TeamData.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"

namespace torvek {
namespace {

// Passed to SportsContract as its first argument for each legend who signs.
constexpr int LEGEND_CONTRACT_YEARS = 2;

}  // namespace

// Draws one of the sport's candidates and hands him to the overload below. The result is null when
// the draw yields nobody, and the team is then unchanged.
std::shared_ptr<SportsPlayer> TorvekEngine::AddLegendaryPlayerToTeam(SportsTeam& team, bool mustBePitcher,
                                                                     const std::string& position) {
    const auto legend =
        ListExtensions::Sample(SportWiring::Current().GetLegendCandidates(team, mustBePitcher, position));
    return legend ? AddLegendaryPlayerToTeam(team, legend) : nullptr;
}

// Changes the very player that is passed in and returns the same pointer: no copy is made, so
// every holder of it sees the new id and contract.
std::shared_ptr<SportsPlayer> TorvekEngine::AddLegendaryPlayerToTeam(SportsTeam& team,
                                                                     std::shared_ptr<SportsPlayer> player) {
    SportsPlayer& legend = Require(player, "legend");
    // The id and the contract are set before addNewPlayer, so the team never holds him with his
    // old ones.
    legend.GenerateNewId();
    legend.currentContract = std::make_shared<SportsContract>(LEGEND_CONTRACT_YEARS, 0, false, false);
    team.addNewPlayer(player, false);

    DataContainer& data = DataContainer::Instance();
    // Only the coach's own team adds to his collection. A legend who signs elsewhere is still
    // reported to OnLegendSigned.
    if (team.id == data.getPlayerTeamId()) data.GetPlayer()->AddCollectedLegend(legend.uniqueId);
    SportWiring::Current().OnLegendSigned(legend);
    return player;
}

Task<> TorvekEngine::UnlockLogo(const Season& season, PlayerProfile& player, SportsTeam& team,
                                const TeamName& logoToUnlock) {
    // Leaves without a change or a save when the logo is owned already or the points fall short.
    // With a price of 50, 49 points end here, while 50 go on and AddTrainingPoints gets -50.
    if (player.HasUnlockedLogo(logoToUnlock) || team.TrainingPoints < logoToUnlock.LogoPrice) co_return;

    team.AddTrainingPoints(-logoToUnlock.LogoPrice);
    player.UnlockLogo(logoToUnlock);
    co_await SaveSeasonAndPlayerAsync(season, false);
}

// Availability is judged before the price, so a player who cannot level up gives NotAvailable
// however few points there are. Points equal to the price are enough. Done is returned only after
// the save has gone through.
Task<TorvekEngine::LevelUpResult> TorvekEngine::LevelUpFavoritePlayer(const Season& season, SportsTeam& coachTeam,
                                                                      SportsPlayer& favoritePlayer) {
    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    if (!goals.IsLevelUpAvailable(favoritePlayer)) co_return LevelUpResult::NotAvailable;
    if (coachTeam.TrainingPoints < goals.GetLevelUpPrice(favoritePlayer)) co_return LevelUpResult::NotEnoughPoints;

    goals.LevelUpPlayer(coachTeam, favoritePlayer);
    // The level is read after LevelUpPlayer, so the training goes by the new level.
    SportWiring::Current().TrainFavoritePlayer(favoritePlayer, goals.GetPlayerCurrentLevel(favoritePlayer));
    co_await SaveSeasonAndPlayerAsync(season, true);
    co_return LevelUpResult::Done;
}

void TorvekEngine::CleanTradeOffers(Season& season, std::vector<TradeOffer>& listOffers) {
    // The offers are saved only when the sport's clean-up returns true, from the same vector that
    // it was given.
    if (SportWiring::Current().CleanTradeOffers(season, listOffers)) {
        DataContainer::Instance().saveTradeOffers(listOffers);
    }
}

}  // namespace torvek
