/*
 * Plays whole drafts against a stored league: the prospect board, the picks, the closing step that
 * signs players and mails grades, and what survives a reload or a failed write. Picks stay in the
 * DraftDay object until Finish is called, so a draft abandoned earlier leaves the stored league
 * without them. The fixture saves its prepared season first, because several tests reload it.
 * Finish is refused while picks remain and may be repeated afterwards.
 */
#include <algorithm>
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/basketball/market/BasketballDraftEngine.h"
#include "engine/basketball/market/DraftDay.h"
#include "engine/core/model/Rosters.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/basketball/League.h"
#include "tests/support/basketball/Teams.h"

namespace torvek {
namespace {

// Keeps the arguments of the last ranking mail and counts the mails, so that a test can inspect
// both after the draft.
struct RankingsInbox : test::SilentBasketballPostman {
    void sendPostDraftRankingMessage(IPersonaEngine&, IKelvarEngine&, const DraftPicksByTeam& picks,
                                     const RefList<SportsTeam>& teams, const std::vector<int>& points,
                                     const std::string&) override {
        ++mails;
        drafted = picks;
        ranked = teams;
        grades = points;
    }

    int mails = 0;
    DraftPicksByTeam drafted;
    // Plain pointers to teams of the loaded season; the test reads them before it reloads the
    // league.
    RefList<SportsTeam> ranked;
    std::vector<int> grades;
};

class DraftDayTest : public testing::Test {
protected:
    // The coach picks last, and has bought both picks of the team that picks first.
    DraftDayTest() {
        int order = 30;
        // Numbers run down from 29 to 0 through the list, so the last team picks first and the
        // coach's team, at the front, picks last.
        for (const auto& team : league.season->ListTeams) team->draftOrder = --order;
        Seller().FirstPickTeamGivenToId = Seller().SecondPickTeamGivenToId = league.coachTeam->id;
        league.season->currentDay = BasketballSeason::DRAFT_DAY;
        // Without this save a reload would bring back a season without the draft day and the
        // bought picks.
        league.store.SaveSeason(false);
    }

    BasketballTeam& Seller() const { return *league.season->ListTeams.back(); }
    // Null once the draft is over and the class has been removed.
    std::shared_ptr<BasketballDraftClass> Stored() const { return league.data.GetDraftClass<BasketballDraftClass>(); }
    std::size_t LeagueSize() const { return league.season->GetAllListPlayers().size(); }

    static void PickAll(DraftDay& draft) {
        while (!draft.IsOver()) draft.PickAutomatically();
    }

    // Saver and inbox must be declared before the league, whose initializer uses them.
    const std::shared_ptr<test::MortalSaver> saver = std::make_shared<test::MortalSaver>();
    const std::shared_ptr<RankingsInbox> inbox = std::make_shared<RankingsInbox>();
    test::League league{{.saver = saver, .postman = inbox}};
};

TEST_F(DraftDayTest, TheBoardKeepsAClassThatIsLargeEnoughAndPutsFavouritesFirst) {
    // Any other day: the board can be viewed, picking throws, and Finish quietly does nothing.
    league.season->currentDay = 20;
    DraftDay board(league.season);
    EXPECT_FALSE(board.IsDraftDay());
    EXPECT_THROW(board.PickAutomatically(), std::logic_error);
    board.Finish();
    EXPECT_FALSE(league.season->hasDraftedPlayers);

    const auto center = board.FilterListPlayers(DraftDay::Positions().set(BasketballPlayer::POSITION_CENTER)).at(0);
    EXPECT_TRUE(board.ToggleFavorite(*center));
    // A second board on the same season sees the favourite, so toggling does more than change the
    // first object.
    const auto shown = DraftDay(league.season).FilterListPlayers();
    ASSERT_EQ(shown.size(), 75u);
    EXPECT_EQ(shown[0]->id, center->id);
    // Behind the favourite the order is by position.
    EXPECT_TRUE(std::ranges::is_sorted(shown.begin() + 1, shown.end(), {}, &BasketballPlayer::Position));
    // Toggling returns the new state, so the second call gives false.
    EXPECT_FALSE(board.ToggleFavorite(*center));

    league.Reload();
    EXPECT_GE(
        UniversityEngine::GetInstance().GetUniversityById(center->universityId)->GetPlayerUniversityRanking(*center),
        0);

    // 60 prospects are enough for two rounds of 30 picks, and such a class is kept. With 59 a new
    // class of 75 replaces it.
    for (const auto& [size, opened] : {std::pair(60u, 60u), std::pair(59u, 75u)}) {
        const auto stored = Stored();
        stored->ListPlayers.resize(size);
        league.data.SaveDraftClass(stored);
        EXPECT_EQ(DraftDay(league.season).Prospects().size(), opened);
    }
}

TEST_F(DraftDayTest, TheDraftSignsSixtyProspectsRewardsTheCoachAndMailsTheGrades) {
    const std::size_t before = LeagueSize();
    const int friendship = league.data.GetPlayer()->FriendshipPoints;
    DraftDay draft(league.season);
    EXPECT_THROW(draft.Finish(), std::logic_error);
    // The coach is on turn at once, so this fails because of the unknown id and not because of the
    // turn.
    EXPECT_THROW(draft.PickForCoach("nobody"), std::runtime_error);

    std::vector<std::size_t> coachSlots;
    while (!draft.IsOver()) {
        // Leaving is possible only during the first 30 picks, the first round.
        EXPECT_EQ(draft.CanLeave(), draft.Picks().size() < 30);
        if (draft.WaitsForCoach()) {
            coachSlots.push_back(draft.Picks().size());
            draft.PickForCoach(draft.Prospects().back()->id);
        } else {
            // A valid prospect, but another team's turn: a logic_error, unlike the unknown id
            // above.
            EXPECT_THROW(draft.PickForCoach(draft.Prospects().back()->id), std::logic_error);
            draft.PickAutomatically();
        }
    }
    // Slots 0 and 30 are the bought picks; 29 and 59 are the coach's own.
    EXPECT_THAT(coachSlots, testing::ElementsAre(0, 29, 30, 59));
    draft.Finish();
    // Repeating it must not sign, reward or mail again, as the counts below confirm.
    draft.Finish();

    EXPECT_EQ(inbox->mails, 1);
    ASSERT_EQ(inbox->ranked.size(), 29u) << "the seller had no pick";
    EXPECT_EQ(inbox->ranked[0], league.coachTeam.get());
    for (std::size_t rank = 0; rank < inbox->ranked.size(); ++rank) {
        // A player rated 75 brings (150 - 90) * 8 / 10 = 48 points, and 58 in round two. The sum
        // is halved however many picks a team had: four such players make 212, so 106, capped at
        // 80. That is how extra picks lift a grade.
        int points = 0;
        for (const SportsPlayer* player : inbox->drafted.at(inbox->ranked[rank]->id))
            points += (2 * player->GetPlayerRating() - 90) * 8 / 10 + 10 * (player->draftRound - 1);
        EXPECT_EQ(inbox->grades[rank], std::min(80, points / 2));
    }
    EXPECT_TRUE(std::ranges::is_sorted(inbox->grades, std::greater()));

    league.Reload();
    EXPECT_EQ(LeagueSize(), before + 60);
    // The coach made the last pick of the draft, so that player stands at the end of the roster.
    const auto rookie = league.coachTeam->ListPlayers.back();
    EXPECT_EQ(rookie->id, draft.Picks().back().player->id);
    EXPECT_EQ(rookie->draftRound, 2);
    EXPECT_TRUE(rookie->currentContract->isMinorTeam);
    EXPECT_FALSE(league.season->isDraftOpen());
    // Traded picks last for one draft; afterwards both belong to the seller again.
    EXPECT_EQ(Seller().FirstPickTeamGivenToId + Seller().SecondPickTeamGivenToId, "");
    EXPECT_EQ(Stored(), nullptr);
    EXPECT_EQ(league.data.GetPlayer()->FriendshipPoints, friendship + 5);
    int credited = 0;
    for (const auto& college : UniversityEngine::GetInstance().GetListUniversities())
        credited += college->DraftedPlayers;
    // As many as the coach picked; the other 56 picks add nothing to the colleges.
    EXPECT_EQ(credited, 4);
}

TEST_F(DraftDayTest, LeavingInTheFirstRoundLosesNoProspectAndNoBoughtPick) {
    const std::size_t before = LeagueSize();
    DraftDay left(league.season);
    // The first of these is the coach's bought pick, made automatically here.
    for (int pick = 0; pick < 20; ++pick) left.PickAutomatically();
    left.ToggleFavorite(*left.Prospects().front());  // this saves the class
    league.store.SaveSeason(false);
    league.Reload();

    const DraftDay again(league.season);
    EXPECT_TRUE(again.WaitsForCoach());
    EXPECT_EQ(again.Prospects().size(), 75u);
    // The saved class must not carry the picks made so far: a player already taken is undrafted
    // again.
    EXPECT_EQ(again.Class().getPlayerById(left.Picks()[0].player->id)->draftRound, -1);
    EXPECT_EQ(LeagueSize(), before);
}

// The parameter is the number of writes that succeed before the saver refuses, 0 to 3.
class DraftDayKillTest : public DraftDayTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AfterWrites, DraftDayKillTest, testing::Range(0, 4));

TEST_P(DraftDayKillTest, EitherHoldsTheDraftAgainOrKeepsIt) {
    const std::size_t before = LeagueSize();
    DraftDay killed(league.season);
    PickAll(killed);
    saver->RefuseWritesAfter(GetParam());
    EXPECT_THROW(killed.Finish(), std::runtime_error);
    saver->AcceptWrites();
    league.Reload();

    DraftDay resumed(league.season);
    // With no write done the draft is still to be held. From the first write on it counts as held,
    // and must not sign a second class.
    EXPECT_EQ(resumed.IsDraftDay(), GetParam() == 0);
    PickAll(resumed);
    resumed.Finish();
    // For parameter 0 this also needs automatic picks to be repeatable: the second draft has to
    // send each player to the same team.
    for (const auto& pick : killed.Picks())
        EXPECT_TRUE(league.season->getTeamById(pick.team->id)->getPlayerById(pick.player->id));

    league.season->setHasDraftedPlayers(false);  // a year later
    DraftDay next(league.season);
    // The bought picks were used up, so the seller opens this draft.
    EXPECT_FALSE(next.IsCoachTurn());
    PickAll(next);
    next.Finish();
    std::set<std::string> ids;
    for (const auto& player : league.season->GetAllListPlayers()) ids.insert(player->id);
    // Two drafts of 60. Counting distinct ids and then entries shows that no player is signed
    // twice and that the new class reuses no id.
    EXPECT_EQ(ids.size(), before + 120);
    EXPECT_EQ(LeagueSize(), before + 120);
}

TEST_F(DraftDayTest, OnceTheClassIsEmptyEveryonePasses) {
    // Ten more teams make 40 teams and 80 picks, but there are only 75 prospects, so the last five
    // picks are passes.
    for (int order = 30; order < 40; ++order) {
        league.season->AddNewTeam(test::GeneratedTeam());
        league.season->ListTeams.back()->draftOrder = order;
    }
    league.coachTeam->draftOrder = 40;
    DraftDay draft(league.season);
    while (draft.Picks().size() < 79) draft.PickAutomatically();

    EXPECT_TRUE(draft.IsCoachTurn());
    // It is the coach's turn, yet with nobody to choose the draft must not wait for a decision.
    EXPECT_FALSE(draft.WaitsForCoach());
    EXPECT_EQ(draft.PickAutomatically().player, nullptr);
    draft.Finish();
    // Four slots, 0, 39, 40 and 79, but the last was a pass and is not listed.
    EXPECT_EQ(inbox->drafted.at(league.coachTeam->id).size(), 3u);
}

TEST(BasketballDraftEngine, TakesTheFirstProspectAtTheNeediestPositionThatHasOne) {
    const auto team = test::GeneratedTeam();
    // Positions 3 and 4 are both empty. The class has nobody for 3, so that need is skipped.
    team->SetListPlayers({test::RatedPlayer(0, 90), test::RatedPlayer(1, 80), test::RatedPlayer(2, 70)});
    BasketballDraftClass draftClass;
    draftClass.ListPlayers = {test::RatedPlayer(0, 99), test::RatedPlayer(2, 70), test::RatedPlayer(4, 61),
                              test::RatedPlayer(4, 80)};
    test::SilentBasketballPersona feed;

    std::vector<int> grades;
    // The team never changes, so its needs stay the same; the loop ends only because each choice
    // is removed from the class.
    while (const auto choice = BasketballDraftEngine().ChoosePlayerToDraft(draftClass, feed, *team)) {
        grades.push_back(BasketballDraftClass::GetDraftRating(*choice));
        Rosters::RemoveById(draftClass.ListPlayers, choice->id);
    }
    // In order: the center rated 61, the one rated 80, then 70 and 99. The 61 goes first because
    // he is listed first, not because of his rating.
    EXPECT_THAT(grades, testing::ElementsAre(25, 56, 40, 86));
}

}  // namespace
}  // namespace torvek
