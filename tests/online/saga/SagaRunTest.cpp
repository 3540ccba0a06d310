/*
 * Tests a saga run: counting games into series, paying rewards, dropping items, the shipped maps,
 * and playing a level's game. The fixture installs an in-memory saver, so progress and wallet can
 * be read back as they were stored. Series results are fed in as strings of W and L, and each
 * letter goes to the level that the progression currently points at. Progress therefore has to be
 * started with StartMap first, and winning a series moves the following letters on to the next
 * level.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/saga/MpSagaMap.h"
#include "online/saga/SagaRun.h"
#include "platform/Resources.h"

namespace torvek {
namespace {

using testing::ElementsAre;

class Saga : public testing::Test {
protected:
    Saga() {
        Resources::SetSport("basketball");
        // `saver` is declared at the end of the class but is already built here, since members are
        // initialised before the constructor's body runs. Each test so starts with an empty store.
        DataContainer::Instance().DataSaver = saver;
        BasketballDataContainer::Instance().GameStrategies = BasketballGameStrategies::Load();
    }

    SagaProgression& Progression() { return *DataContainer::Instance().GetGlobalPlayerProfile()->SagaProgression; }

    static const MpSagaMap& FirstMap() { return MpSagaMaps::Instance().ListMaps.at(0); }

    // Counts a series of 'W' and 'L' on the level being played of the first map.
    std::vector<SagaRun::Outcome> Play(std::string_view results) {
        std::vector<SagaRun::Outcome> outcomes;
        for (const char result : results) {
            // Read again for each game, because the game before may have won its series and moved
            // the current level on.
            const MpSagaMapLevel& level = FirstMap().ListLevels.at(Progression().CurrentSagaMapLevelId);
            outcomes.push_back(SagaRun::CountGame(Progression(), FirstMap(), level, result == 'W'));
        }
        return outcomes;
    }

    // Ten elite players, with positions dealt out in turn by the slot's remainder. They are in the
    // list before positions and strategy are set.
    static std::shared_ptr<BasketballTeam> CoachTeam() {
        DataContainer& data = DataContainer::Instance();
        auto team = std::make_shared<BasketballTeam>("Halden", "Kites", "#2255aa");
        for (int slot = 0; slot < 10; ++slot) {
            team->AddRandomPlayer(data.getListLastNames(), SportsPlayer::PLAYER_LEVEL_ELITE,
                                  BasketballPlayer::COEFF_BY_LEVEL, slot % BasketballPlayer::POSITION_COUNT);
        }
        team->OrganizePositions();
        team->ChangeStrategy();
        return team;
    }

    long Tokens() { return EconomicsEngine::GetInstance().GetCurrencyAmount(SagaRun::CURRENCY_SAGA_TOKENS); }

    std::shared_ptr<MemoryDataSaver> saver = std::make_shared<MemoryDataSaver>();
};

TEST(SagaDrops, AChanceOfAHundredOrMoreAlwaysDropsAndBelowTheRollMustStayUnderIt) {
    // Below 100 the roll must be smaller than the probability: 30 drops on 29 but not on 30. From
    // 100 up the roll no longer matters, so 100 against 100 drops although it is not smaller.
    const struct {
        float probability;
        int roll;
        bool drops;
    } cases[] = {{30, 29, true}, {30, 30, false}, {0, 1, false}, {99.5f, 99, true}, {100, 100, true}, {250, 100, true}};
    for (const auto& [probability, roll, drops] : cases) {
        EXPECT_EQ(SagaRun::DoesDrop(probability, roll), drops) << probability << " against " << roll;
    }
}

TEST_F(Saga, AWonSeriesPaysItsMapsRewardAndStoresItsStars) {
    Progression().StartMap(0);
    // An ordinary level needs three wins. After W, L, W it stands at 2 to 1 and goes on; the last
    // W makes it 3 to 1, a difference of 2, which is also the number of stars stored.
    const auto outcomes = Play("WLWW");
    EXPECT_FALSE(outcomes[2].isSeriesOver);
    const SagaRun::Outcome& won = outcomes.back();
    EXPECT_TRUE(won.IsSeriesWon());
    EXPECT_FALSE(won.isMapCompleted);
    EXPECT_EQ(won.seriesDifference, 2);
    EXPECT_EQ(won.reward, FirstMap().LevelReward);
    EXPECT_EQ(Tokens(), FirstMap().LevelReward);
    EXPECT_EQ(FirstMap().GetStars(Progression()), 2);
    EXPECT_EQ(FirstMap().GetMaxStars(), 3 * static_cast<int>(FirstMap().ListLevels.size()));
    EXPECT_EQ(MpSagaMaps::Instance().ListMaps.at(1).GetStars(Progression()), 0);

    // Both reach the disk: the profile with the stars, and the wallet.
    const auto saved = saver->Load<GlobalPlayerProfile>(DataContainer::PREFS_PLAYER_GLOBAL, false);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SagaProgression->CurrentSagaMapLevelId, 1);
    EXPECT_THAT(saved->SagaProgression->MapSagaIdAndStars.at(0), ElementsAre(2));
    EXPECT_EQ(saver->Load<Wallet>(EconomicsEngine::PREFS_WALLET, false)->GetCurrencyAmount("ST"), 100);
}

TEST_F(Saga, ALostSeriesPaysNothingAndTheBossPaysForTheWholeMap) {
    Progression().StartMap(0);
    // Ends at 1 to 3 on the third loss. The lone win pays nothing.
    const auto lost = Play("LWLL");
    EXPECT_TRUE(lost.back().isSeriesOver);
    EXPECT_FALSE(lost.back().IsSeriesWon());
    EXPECT_EQ(lost.back().reward, 0);
    EXPECT_EQ(Tokens(), 0);

    Progression().StartMap(0);
    const int levels = static_cast<int>(FirstMap().ListLevels.size());
    // Wins all levels but the last by 3 to 0. Play looks up the current level itself, so repeating
    // the same call walks along the map.
    for (int level = 0; level + 1 < levels; ++level) Play("WWW");
    const auto boss = Play("WWLWW");  // a best of seven needs four
    // At 3 to 1 an ordinary series would be over, but the boss needs one more win. The final 4 to
    // 1 gives the difference of 3.
    EXPECT_FALSE(boss[3].isSeriesOver);
    EXPECT_TRUE(boss.back().isMapCompleted);
    EXPECT_EQ(boss.back().seriesDifference, 3);
    EXPECT_EQ(boss.back().reward, FirstMap().BossReward);
    // The boss pays BossReward in place of LevelReward, hence one level fewer in the product.
    EXPECT_EQ(Tokens(), (levels - 1) * FirstMap().LevelReward + FirstMap().BossReward);
    EXPECT_EQ(Progression().CurrentSagaMapProgression, 1);
    EXPECT_TRUE(MpSagaMaps::Instance().ListMaps.at(1).IsUnlocked(*DataContainer::Instance().GetGlobalPlayerProfile()));
}

TEST_F(Saga, ALevelDropsOnlyWhenItMayAndOnlyItsOwnItems) {
    MpSagaMapLevel level;
    // With 100 the roll cannot prevent a drop, so the permission and the item list alone decide
    // the three calls below.
    level.ProbabilityToDropReward = 100;
    level.ListItemsIdToDrop = {"reset"};
    EXPECT_EQ(SagaRun::GiveSagaReward(level, 100), std::nullopt);  // may not drop

    level.CanDropReward = true;
    EXPECT_EQ(SagaRun::GiveSagaReward(level, 100), "reset");
    level.ListItemsIdToDrop.clear();
    EXPECT_EQ(SagaRun::GiveSagaReward(level, 100), std::nullopt);  // nothing to draw from

    const auto saved = saver->Load<Wallet>(EconomicsEngine::PREFS_WALLET, false);
    // All three calls paid their 100, including the two that dropped nothing; the item was given
    // once.
    EXPECT_EQ(saved->GetCurrencyAmount("ST"), 300);
    EXPECT_EQ(saved->GetItemsCount("reset"), 1);
}

TEST_F(Saga, TheShippedMapsAreChainsOfVariedLevelsWithABossLast) {
    const auto& maps = MpSagaMaps::Instance().ListMaps;
    ASSERT_GE(maps.size(), 3u);
    const EconomicsEngine& economics = EconomicsEngine::GetInstance();
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const MpSagaMap& map = maps[m];
        EXPECT_EQ(map.Id, static_cast<int>(m));
        ASSERT_GE(map.ListLevels.size(), 6u) << map.Name;
        EXPECT_TRUE(Resources::Find(map.Logo + ".svg")) << map.Logo;
        std::set<std::string> rules;
        for (std::size_t l = 0; l < map.ListLevels.size(); ++l) {
            const MpSagaMapLevel& level = map.ListLevels[l];
            EXPECT_EQ(level.Id, static_cast<int>(l));
            EXPECT_EQ(level.IsBossLevel(), map.IsLastLevel(level)) << map.Name << " " << l;
            // The rules are compared as JSON text. Two levels with equal rules would leave the set
            // smaller than the number of levels, which the check after the loop catches.
            rules.insert(JsonConverter::ToJson(level.GameConfig));
            const auto team = level.GetTeam();
            ASSERT_TRUE(team) << map.Name << " " << l;
            EXPECT_GE(team->ListPlayers.size(), 10u);
            EXPECT_EQ(team->city, level.TeamCity);
            // Each call must build a new team. `team` is still held here, so the second one cannot
            // get the same address by reuse.
            EXPECT_NE(team.get(), level.GetTeam().get());
            for (const std::string& item : level.ListItemsIdToDrop) EXPECT_TRUE(economics.GetItemById(item)) << item;
        }
        EXPECT_EQ(rules.size(), map.ListLevels.size()) << map.Name;
    }
    // Compares addresses: the lookup returns the entry of the list itself, not a copy.
    EXPECT_EQ(MpSagaMaps::Instance().GetMapById(2), &maps[2]);
    EXPECT_EQ(MpSagaMaps::Instance().GetMapById(99), nullptr);
    EXPECT_EQ(maps[0].ListLevels[0].GetCompleteTeamName(), "The Boise Herons");
    // A level with no team data gives null instead of an empty team.
    EXPECT_EQ(MpSagaMapLevel{}.GetTeam(), nullptr);
}

TEST_F(Saga, AGameIsPlayedOnCopiesAndTheLegendIsANewPlayer) {
    const auto coach = CoachTeam();
    // A snapshot to compare with after both games, so any change that Play makes to the coach's
    // own team shows up.
    const std::string before = JsonConverter::ToJson(*coach);
    const MpSagaMapLevel& level = FirstMap().ListLevels.at(0);

    const SagaRun::Game plain = SagaRun::Play(*coach, level, false, false);
    EXPECT_EQ(plain.homeTeam->ListPlayers.size(), coach->ListPlayers.size());
    // A level score would not count as a win.
    EXPECT_EQ(plain.isWin, plain.gameScore->finalHomeTeamScore > plain.gameScore->finalVisitorTeamScore);

    const SagaRun::Game withLegend = SagaRun::Play(*coach, level, true, true);
    ASSERT_EQ(withLegend.homeTeam->ListPlayers.size(), coach->ListPlayers.size() + 1);
    // The ids of the free agents a legend is drawn from. None may turn up in the team, so the lent
    // player must carry an id of its own.
    std::set<std::string> legendIds;
    for (const auto& legend : BasketballDataContainer::Instance().getExistingPlayers().at(SagaRun::FREE_AGENTS_GROUP)) {
        legendIds.insert(legend->id);
    }
    int lent = 0;
    for (const auto& player : withLegend.homeTeam->ListPlayers) {
        EXPECT_FALSE(legendIds.contains(player->id));
        // Adds 1 for each legendary player. The total of one means that the extra player is the
        // legend and the coach's own ten are not.
        lent += player->IsLegendary();
    }
    EXPECT_EQ(lent, 1);
    EXPECT_EQ(JsonConverter::ToJson(*coach), before);
}

}  // namespace
}  // namespace torvek
