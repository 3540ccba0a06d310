/*
 * Generates draft classes from a handful of colleges and checks whom they shape, reveal and
 * recommend. The fixture plays the directory, the scouting listener and the postman at once, and
 * is wired into the DataContainer singleton, so that calls made deep in the engine end in its
 * vectors. Generate runs the whole creation, and tests then inspect the returned class, the stored
 * one or the recorded ids. The StoredDraftClass test needs none of this and builds its season and
 * class by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/IScoutingListener.h"
#include "engine/core/model/IUniversityDirectory.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/model/UniversityMetadata.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/core/rules/CommonDraftEngine.h"
#include "tests/support/PlainSport.h"
#include "tests/support/silent/SilentPersona.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek::test {
namespace {

// Plays the colleges, the scouts and the inbox.
struct DraftTest : testing::Test, IUniversityDirectory, IScoutingListener, SilentPostman {
    // Makes colleges with friendships 2, 4 and 5, in that order, and only the last is in the first
    // league. Tests pick them by index, so universities[1] is the college with id 4.
    DraftTest() {
        store.Type = GameType::Basketball;
        store.DataSaver = std::make_shared<MemoryDataSaver>();
        store.Wiring.universityDirectory = this;
        for (const int friendship : {2, 4, 5}) {
            universities.push_back(std::make_shared<UniversityData>(friendship, "Nolan", 0, friendship == 5));
            universities.back()->SetFriendship(friendship);
        }
    }

    // The vector is copied but its pointers are shared, so a change the engine makes to a college
    // shows in the fixture.
    std::vector<std::shared_ptr<UniversityData>> GetListUniversities() override { return universities; }
    const UniversityMetadata* GetMetadataById(int) const override { return &metadata; }
    void SaveListUniversities() override {}
    void OnDraftEnded() override {}
    // Ids are recorded in the order of the calls, so the size also tells how many reports were
    // announced.
    void OnDraftProspectScouted(const SportsPlayer& player) override { scouted.push_back(player.id); }
    void SendUniversityBestPlayerMessage(const UniversityData&, const UniversityMetadata&,
                                         const SportsPlayer& player) override {
        recommended.push_back(player.id);
    }

    // The fixture is passed as the postman, which is how recommendations reach the vector above.
    std::shared_ptr<PlainDraftClass> Generate(bool isWomenLeague = false) {
        return DraftClass::GenerateDraftClass<PlainDraftClass>(persona, *this, isWomenLeague);
    }

    DataContainer& store = DataContainer::Instance();
    SilentPersona persona;
    UniversityMetadata metadata;
    std::vector<std::shared_ptr<UniversityData>> universities;  // each one's id is its friendship
    std::vector<std::string> scouted;
    std::vector<std::string> recommended;
};

TEST_F(DraftTest, CollegesShapeAndRankTheirOwnProspects) {
    const UniversityData& firstLeague = *universities[2];
    // A college ranks only its own prospects, and a negative ranking stands for a stranger. The
    // first league college also gives its two strategies as specialties, while all other prospects
    // have none.
    for (const auto& player : AllAs<PlainPlayer>(Generate()->players)) {
        EXPECT_EQ(player->Gender, SportsPlayer::GENDER_MALE);
        EXPECT_THAT(player->age, testing::AllOf(testing::Ge(17), testing::Le(21)));
        const bool isItsOwn = player->universityId == firstLeague.Id;
        EXPECT_EQ(firstLeague.GetPlayerUniversityRanking(*player) >= 0, isItsOwn);
        EXPECT_EQ(player->specialties,
                  (isItsOwn ? std::vector{firstLeague.FirstStrategy, firstLeague.SecondStrategy} : std::vector<int>()));
    }
    EXPECT_EQ(Generate(true)->players.at(0)->Gender, SportsPlayer::GENDER_FEMALE);

    // Rankings start at 0 for the best: the player rated 80 gets it, although he comes second in
    // the list.
    const PlayerList pair = {SignedPlayer(1, 1, 50), SignedPlayer(1, 1, 80)};
    for (const auto& player : pair) player->universityId = universities[0]->Id;
    universities[0]->OnListPlayersGenerated(pair);
    EXPECT_EQ(universities[0]->GetPlayerUniversityRanking(*pair[1]), 0);
}

TEST_F(DraftTest, WhatFriendlyCollegesRevealIsInTheSavedClass) {
    Generate();

    // Read from the store and not from what Generate returns, because a reveal made after the
    // class was stored could otherwise be missed.
    const auto saved = store.GetDraftClass<PlainDraftClass>();
    OrderedMap<int, std::string> bestByCollege;
    // Each assignment replaces the one before, so the last and best rated prospect of a college
    // remains.
    for (const auto& player : saved->players) bestByCollege[player->universityId] = player->id;  // ratings ascend
    for (const auto& player : saved->players) {
        // Friendship 5 reveals all of a college's prospects, 4 only the best one, and 2 none.
        EXPECT_EQ(saved->IsRevealed(*player), player->universityId == 5 || player->id == bestByCollege.at(4));
    }
    // Only the college with friendship 5 writes, once, about its best prospect.
    EXPECT_THAT(recommended, testing::ElementsAre(bestByCollege.at(5)));
}

TEST_F(DraftTest, ScoutsRevealOneFavouriteAtATime) {
    // Without colleges nothing is revealed at creation, so the count starts at 0.
    universities.clear();
    const auto draftClass = Generate();
    const PlainTeam team;
    for (int i = 0; i < 3; ++i) draftClass->addFavoritePlayer(*draftClass->players[i]);
    while (draftClass->GetRevealedPlayersCount() == 0) draftClass->potentiallySendScoutReport(team, *this);
    // A report comes by chance, hence the loop above. It stops at the first report, and a count of
    // 1 shows that one report reveals one favourite.
    EXPECT_EQ(draftClass->GetRevealedPlayersCount(), 1);

    // Wired only now, so the first reveal goes unannounced: three favourites are revealed in the
    // end but two are recorded.
    store.Wiring.scoutingListener = this;
    for (int step = 0; step < 50; ++step) draftClass->potentiallySendScoutReport(team, *this);
    // Once the three favourites are known, further attempts reveal nobody else.
    EXPECT_EQ(draftClass->GetRevealedPlayersCount(), 3);
    EXPECT_EQ(scouted.size(), 2u);
}

TEST_F(DraftTest, ADraftedProspectCreditsHisCollege) {
    PlainPlayer player(80);
    player.universityId = 4;
    CommonDraftEngine::AddUniversityDraftedPlayer(player);
    EXPECT_EQ(universities[1]->DraftedPlayers, 1);
    // The credit varies, so only its range is checked: 60 is included and 100 is not.
    EXPECT_THAT(universities[1]->RankingPoints, testing::AllOf(testing::Ge(60), testing::Lt(100)));
}

TEST(StoredDraftClass, HoldsTheDraftOnlyWithAProspectForEveryPickAndNoneWhoPlays) {
    PlainSeason season;  // two rounds
    for (const char* id : {"a", "b", "c"}) season.AddTeam(id);
    PlainDraftClass draftClass;
    // Two rounds for three teams make six picks, so six prospects are just enough.
    for (int i = 0; i < 6; ++i) draftClass.players.push_back(std::make_shared<PlainPlayer>());
    EXPECT_TRUE(CommonDraftEngine::CanHoldDraft(draftClass, season));

    // The same player object is now in the class and on a roster. The number still fits, so it is
    // this overlap that rules the class out.
    dynamic_cast<PlainTeam&>(*season.teams[1]).players.push_back(draftClass.players[3]);
    EXPECT_FALSE(CommonDraftEngine::CanHoldDraft(draftClass, season));  // left behind by a draft cut short

    // Removing him ends the overlap but leaves five prospects for six picks.
    draftClass.players.erase(draftClass.players.begin() + 3);
    EXPECT_FALSE(CommonDraftEngine::CanHoldDraft(draftClass, season));  // one prospect short
}

TEST_F(DraftTest, ANewCoachBringsNewStrategiesExceptInBaseball) {
    UniversityData& university = *universities[2];
    university.FirstStrategy = UniversityData::STRATEGY_COMMAND;
    store.Type = GameType::Baseball;
    // Demotion drops the friendship from 5 to 0 in any case; the strategy stays because the sport
    // is baseball.
    university.DemoteToSecondLeague("Okoro");
    EXPECT_EQ(university.Friendship(), 0);
    EXPECT_EQ(university.FirstStrategy, UniversityData::STRATEGY_COMMAND);

    store.Type = GameType::Football;
    university.FireCoach("Varga");
    // In another sport the strategy is replaced, and only the upper bound of the new one is
    // checked.
    EXPECT_LE(university.FirstStrategy, UniversityData::STRATEGY_DEFENSE);
}

}  // namespace
}  // namespace torvek::test
