/*
 * Follows young players from the draft class through a computer team's pick to the farm team and
 * back, and checks that draft classes and history records survive serialization. The draft tests
 * fill the class's list by hand, because the order of that list decides between equals. The farm
 * tests move one shared player object between two lists, so he must leave one list as he enters
 * the other. Farm results are random, and their limits come from the chance of winning each game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/football/draft/FootballDraftClass.h"
#include "engine/football/draft/FootballDraftEngine.h"
#include "engine/football/draft/FootballMinorTeam.h"
#include "engine/football/history/FootballHistory.h"
#include "platform/Entropy.h"
#include "platform/serial/Serial.h"
#include "tests/support/football/Teams.h"
#include "tests/support/silent/SilentPersona.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek {
namespace {

using test::football::GeneratedPlayer;
using test::football::RatedLineman;
using P = FootballPlayer;

// A team that needs what `positions` say, most urgently first.
struct NeedyTeam final : SportsTeam {
    explicit NeedyTeam(std::vector<TeamNeed> needs) : needs(std::move(needs)) {}
    // An empty roster and moves that do nothing leave the listed needs as the only thing a pick
    // can depend on.
    PlayerList Roster() const override { return {}; }
    void addNewPlayer(std::shared_ptr<SportsPlayer>, bool) override {}
    void removeGivenPlayers(const PlayerList&) override {}
    std::vector<TeamNeed> listTeamNeeds() const override { return needs; }
    std::vector<TeamNeed> needs;
};

TEST(FootballDraft, AClassHas130RookiesAndGradesThemByRatingAndRound) {
    test::football::UseFootball();
    FootballDraftClass draftClass;
    const PlayerList prospects = draftClass.GeneratePlayers();
    ASSERT_EQ(prospects.size(), 130u);
    EXPECT_EQ(draftClass.GetPlayersCount(), 130);
    for (const auto& prospect : draftClass.ListPlayers) {
        EXPECT_TRUE(prospect->IsRookie());
        EXPECT_FALSE(P::IsUnusedPosition(prospect->playerPosition));
    }
    EXPECT_EQ(draftClass.getPlayerById(prospects[7]->id), prospects[7]);
    // An unknown id gives null, so callers have to check before they use the player.
    EXPECT_EQ(draftClass.getPlayerById("nobody"), nullptr);

    const auto prospect = RatedLineman(P::POSITION_GUARD, 60);
    // The same player is a better pick the later he is taken: three rounds later his quality has
    // risen by 60, from 20 to 80.
    EXPECT_EQ(draftClass.getDraftPickQuality(*prospect, 1), 20);
    EXPECT_EQ(draftClass.getDraftPickQuality(*prospect, 4), 80);
    EXPECT_EQ(FootballDraftClass::GetDraftRating(*prospect), 0);

    // A saved class comes back whole.
    draftClass.addFavoritePlayer(*prospects[3]);
    const auto copy = serial::DeepCopy(draftClass);
    EXPECT_EQ(copy.ListPlayers.size(), 130u);
    // The copied class is asked about the original prospect, so the favorite mark has to be found
    // again after the round trip.
    EXPECT_TRUE(copy.IsFavorite(*prospects[3]));
}

TEST(FootballDraft, AComputerTeamDraftsTheFirstProspectOfItsMostUrgentNeed) {
    FootballDraftClass draftClass;
    const auto tackle = GeneratedPlayer(P::POSITION_TACKLE);
    const auto firstQuarterback = GeneratedPlayer(P::POSITION_QUATERBACK);
    const auto secondQuarterback = GeneratedPlayer(P::POSITION_QUATERBACK);
    draftClass.ListPlayers = {tackle, firstQuarterback, secondQuarterback};
    FootballDraftEngine engine;
    test::SilentPersona persona;

    // The needs are deliberately not in order of urgency: 0.9 stands last and must still beat 0.2.
    // Two quarterbacks fill that need, and the one listed first is taken.
    const NeedyTeam wantsQuarterback({{"5", 0.2}, {"0", 0.9}});
    EXPECT_EQ(engine.ChoosePlayerToDraft(draftClass, persona, wantsQuarterback), firstQuarterback);

    draftClass.ListPlayers = {tackle};
    // With no quarterback left, the choice falls through to the weaker need of 0.2, which the
    // tackle fills.
    EXPECT_EQ(engine.ChoosePlayerToDraft(draftClass, persona, wantsQuarterback), tackle);

    // Without a need that any prospect fills, any prospect.
    draftClass.ListPlayers = {firstQuarterback, secondQuarterback};
    // Neither quarterback fills this need. The fallback is random, so either of them is accepted.
    const NeedyTeam wantsKicker({{"15", 1}});
    const auto pick = engine.ChoosePlayerToDraft(draftClass, persona, wantsKicker);
    EXPECT_TRUE(pick == firstQuarterback || pick == secondQuarterback);
    // A team without needs must still come away with a player.
    EXPECT_TRUE(engine.ChoosePlayerToDraft(draftClass, persona, NeedyTeam({})));
}

TEST(FootballFarm, PlayersGoDownAndComeBackOnlyFromWhereTheyAre) {
    const auto team = test::football::GeneratedTeam();
    FootballMinorTeam farm("Ironvale Colts", "#224466");
    const auto player = team->listPlayers.at(3);
    const std::size_t rosterSize = team->listPlayers.size();

    farm.RecallPlayerFromMinorTeam(*team, *player);  // he is not on the farm
    EXPECT_EQ(team->listPlayers.size(), rosterSize);

    farm.AddPlayerToMinorTeam(*team, *player);
    EXPECT_FALSE(team->getPlayerById(player->id));
    // The farm holds the very same object, not a copy, so what the player has gained or lost goes
    // with him.
    EXPECT_EQ(farm.GetPlayerById(player->id), player);
    // Sending him down twice must not list him twice, which would leave one entry behind after a
    // recall.
    farm.AddPlayerToMinorTeam(*team, *player);  // no longer on the team
    EXPECT_EQ(farm.ListPlayers.size(), 1u);

    farm.RecallPlayerFromMinorTeam(*team, *player);
    EXPECT_TRUE(team->getPlayerById(player->id));
    EXPECT_TRUE(farm.ListPlayers.empty());
}

TEST(FootballFarm, TheFarmWinsMoreOftenAfterAWinAndWithMorePlayers) {
    Entropy::Seed(7);
    auto coachTeam = test::football::GeneratedTeam();
    test::SilentPostman postman;
    // Plays 400 games with a farm of the given size. Players go straight into the farm's list, so
    // the coach's roster stays as it is, and each result must be booked as exactly one win or one
    // loss.
    const auto winsOf = [&](std::size_t players, bool coachWon) {
        FootballMinorTeam farm;
        for (std::size_t each = 0; each < players; ++each) farm.ListPlayers.push_back(GeneratedPlayer());
        int wins = 0;
        for (int game = 0; game < 400; ++game) wins += farm.handleMinorTeam(*coachTeam, coachWon, postman);
        EXPECT_EQ(farm.Wins, wins);
        EXPECT_EQ(farm.Wins + farm.Losses, 400);
        return wins;
    };
    // The chance is a base of 0.6 after a win of the coach's team or 0.45 otherwise, plus a
    // twentieth for each player. Both cases here reach 1.0, so not one game may be lost.
    EXPECT_EQ(winsOf(8, true), 400);           // 0.6 + 8/20
    EXPECT_EQ(winsOf(11, false), 400);         // 0.45 + 11/20
    const int afterLosses = winsOf(8, false);  // 0.85
    // At 0.85 about 340 wins are expected, well inside the limits.
    EXPECT_GT(afterLosses, 300);
    EXPECT_LT(afterLosses, 400);
    // Without players only the base chances remain, about 180 wins against 240.
    EXPECT_LT(winsOf(0, false), winsOf(0, true));
}

TEST(FootballFarm, TheSeasonEndClearsTheRecordAndThePlayersGrow) {
    FootballMinorTeam farm;
    const auto player = GeneratedPlayer();
    player->potential = 3;
    farm.ListPlayers.push_back(player);
    farm.Wins = 5;
    farm.Losses = 2;

    farm.UpgradeTeamAfterSeason(true);

    EXPECT_EQ(farm.Wins + farm.Losses, 0);
    EXPECT_EQ(player->potential, 2);  // he grew into it: the whole step, whatever the flag
}

TEST(FootballHistory, KeepsTheThreeValues) {
    const auto copy = serial::DeepCopy(FootballHistory(3, "champions", true));
    EXPECT_EQ(copy.Year, 3);
    EXPECT_EQ(copy.ChampionId, "champions");
    EXPECT_TRUE(copy.DidCoachMadePlayoffs);
}

}  // namespace
}  // namespace torvek
