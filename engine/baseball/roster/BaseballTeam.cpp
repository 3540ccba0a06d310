/*
 * Keeps a club's batters and pitchers in two ordered lists, and finds, adds, removes and saves
 * them. The order carries meaning: look-ups that return the first match follow the depth chart,
 * and a new starter is inserted where the rotation ends. Look-ups build new lists, but these point
 * to the same players as the team's own.
 */
#include "engine/baseball/roster/BaseballTeam.h"

#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int LAST_DRAFT_STRATEGY = 5;

template <class List>
auto FindByName(const List& players, std::string_view name) {
    // Names need not be unique: the first match in list order wins.
    return ListExtensions::FirstOrDefault(players, [name](const auto& player) { return player->name == name; });
}

}  // namespace

const serial::RecordType BaseballTeam::RECORD_TYPE =
    serial::RecordType::Of<BaseballTeam>("TorvekEngine20.Models.BaseballTeam");

BaseballTeam::BaseballTeam() {
    DrawDraftStrategies();
}

// The delegated constructor draws the draft strategies, so a named team has them too.
BaseballTeam::BaseballTeam(std::string city, std::string teamName, std::string color) : BaseballTeam() {
    this->city = std::move(city);
    this->name = std::move(teamName);
    this->color = std::move(color);
}

void BaseballTeam::DrawDraftStrategies() {
    draftBattersStrategy = RandomExtension::NextInt(0, LAST_DRAFT_STRATEGY);
    draftPitchersStrategy = RandomExtension::NextInt(0, LAST_DRAFT_STRATEGY);
}

// Batters come first, so getPlayerByName prefers a batter to a pitcher of the same name.
BaseballPlayerList BaseballTeam::Players() const {
    BaseballPlayerList players(listBatters.begin(), listBatters.end());
    players.insert(players.end(), listPitchers.begin(), listPitchers.end());
    return players;
}

BaseballBatterList BaseballTeam::BattingLineup() const {
    return ListExtensions::Take(listBatters, BaseballGameConsts::BATTING_LINEUP_COUNT);
}

BaseballPitcherList BaseballTeam::ListStarters() const {
    return ListExtensions::Where(listPitchers, &BaseballPitcher::IsActiveStarter);
}

BaseballPitcherList BaseballTeam::ListRelievers() const {
    return ListExtensions::Where(listPitchers, &BaseballPitcher::IsInBullpen);
}

int BaseballTeam::StartersCount() const {
    // Each true counts as 1, so the sum is the number of active starters.
    return ListExtensions::SumBy(listPitchers, &BaseballPitcher::IsActiveStarter);
}

int BaseballTeam::RelieversCount() const {
    return ListExtensions::SumBy(listPitchers, &BaseballPitcher::IsInBullpen);
}

std::shared_ptr<BaseballPitcher> BaseballTeam::FirstStarter() const {
    return ListExtensions::FirstOrDefault(listPitchers, &BaseballPitcher::IsActiveStarter);
}

std::shared_ptr<BaseballBatter> BaseballTeam::getBatterById(std::string_view playerId) const {
    return FindById(listBatters, playerId);
}

std::shared_ptr<BaseballPitcher> BaseballTeam::getPitcherById(std::string_view playerId) const {
    return FindById(listPitchers, playerId);
}

std::shared_ptr<BaseballPlayer> BaseballTeam::getPlayerById(std::string_view playerId) const {
    if (auto batter = getBatterById(playerId)) return batter;
    return getPitcherById(playerId);
}

std::shared_ptr<BaseballBatter> BaseballTeam::getBatterByName(std::string_view playerName) const {
    return FindByName(listBatters, playerName);
}

std::shared_ptr<BaseballPitcher> BaseballTeam::getPitcherByName(std::string_view playerName) const {
    return FindByName(listPitchers, playerName);
}

std::shared_ptr<BaseballPlayer> BaseballTeam::getPlayerByName(std::string_view playerName) const {
    return FindByName(Players(), playerName);
}

std::shared_ptr<BaseballBatter> BaseballTeam::getBatterByPosition(std::string_view position) const {
    return ListExtensions::FirstOrDefault(listBatters, [position](const auto& batter) {
        return StringExtensions::EqualsIgnoreCase(batter->currentPosition, position);
    });
}

std::shared_ptr<BaseballBatter> BaseballTeam::getBestPlayer() const {
    // The check for an empty list must come first, as max_element would return the end iterator,
    // which may not be dereferenced. Between equals, the one higher in the batting order wins.
    return listBatters.empty() ? nullptr : *std::ranges::max_element(listBatters, {}, &BaseballBatter::CareerWoba);
}

// Adds a pitcher through addNewPitcher and takes anyone else for a batter. A player whose id is
// already listed is not added twice, but the jersey draw still takes place.
void BaseballTeam::addNewPlayer(std::shared_ptr<SportsPlayer> newPlayer, bool reorganizePitchingStaff) {
    SportsPlayer& player = Require(newPlayer, "new player");
    if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(newPlayer)) {
        // Only the local pointer is moved from. The parameter newPlayer still owns the player,
        // which keeps the reference used below valid.
        addNewPitcher(std::move(pitcher), reorganizePitchingStaff);
    } else if (!Rosters::Contains(listBatters, player.id)) {
        listBatters.push_back(As<BaseballBatter>(newPlayer));
    }
    // The pool of free agents may outgrow the numbers.
    player.JerseyNumber = Rosters::DrawFreeJersey(Roster()).value_or(player.JerseyNumber);
}

// Puts a starter behind the active starters and a reliever at the very end. With five starters and
// four relievers, a new starter goes in at index 5, ahead of the bullpen. This relies on the
// starters standing at the head of the list.
void BaseballTeam::addNewPitcher(std::shared_ptr<BaseballPitcher> pitcher, bool reorganize) {
    // Leaving here keeps the role flags of a pitcher who is already on the staff.
    if (Rosters::Contains(listPitchers, Require(pitcher, "new pitcher").id)) return;

    // A closer's role does not follow him to his new team.
    pitcher->IsSetAsCloser = false;
    auto place = listPitchers.end();
    if (pitcher->isStarter) {
        pitcher->isSetAsReliever = false;
        // Counted before the insertion, so the newcomer himself is not included.
        place = listPitchers.begin() + StartersCount();
    }
    listPitchers.insert(place, std::move(pitcher));
    // A caller that passes false has to put the staff in order itself once it has finished adding.
    if (reorganize) reorganizePitchers();
}

void BaseballTeam::removePlayerById(std::string_view playerId) {
    // The pitchers are searched only if no batter had this id.
    if (!Rosters::RemoveById(listBatters, playerId)) Rosters::RemoveById(listPitchers, playerId);
}

void BaseballTeam::removeGivenPlayers(const PlayerList& listFreeAgentPlayers) {
    Rosters::RemoveAll(listBatters, listFreeAgentPlayers);
    Rosters::RemoveAll(listPitchers, listFreeAgentPlayers);
}

// Replaces both lists as they come: the caller's order becomes the depth chart, and neither
// duplicates nor jerseys are looked at.
void BaseballTeam::UpdatePlayers(BaseballBatterList batters, BaseballPitcherList pitchers) {
    listBatters = std::move(batters);
    listPitchers = std::move(pitchers);
}

void BaseballTeam::SetGender(int gender) {
    // The roster is a temporary list, but its pointers lead to the team's own players, so the
    // change lasts.
    for (const auto& player : Roster()) player->Gender = gender;
}

// The strings are the names under which the values are stored. A member can be renamed freely, but
// changing its string would cut it off from data already saved.
void BaseballTeam::Fields(serial::Visitor& field) {
    SportsTeam::Fields(field);
    field("listBatters", listBatters);
    field("listPitchers", listPitchers);
    field("stealStrategy", stealStrategy);
    field("pitchingStrategy", pitchingStrategy);
    field("draftBattersStrategy", draftBattersStrategy);
    field("draftPitchersStrategy", draftPitchersStrategy);
    field("teamStrategyLearner", teamStrategyLearner);
    field("MvpBattersCount", MvpBattersCount);
    field("MvpPitchersCount", MvpPitchersCount);
    field("CloserYearCount", CloserYearCount);
    field("RookieYearCount", RookieYearCount);
}

}  // namespace torvek
