/*
 * Holds the roster side of a basketball team: creating it, finding players, adding and removing
 * them, and listing its fields for serialization. ListPlayers is the shared state, and its order
 * is the lineup, so GetStarters simply takes the front. Newcomers go through addNewPlayer, which
 * prepares them and puts them at the end; it does not reorganize the lineup, which is left to
 * OrganizePositions.
 */
#include "engine/basketball/roster/BasketballTeam.h"

#include <utility>

#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BasketballTeam::RECORD_TYPE =
    serial::RecordType::Of<BasketballTeam>("TorvekEngine20.Models.BasketballTeam");

// The main offense is drawn here because DrawSupportingStrategies covers just the other three;
// ChangeStrategy relies on the same split.
BasketballTeam::BasketballTeam() : MainOffenseStrategy(RandomExtension::NextInt(1, OFFENSE_STRATEGY_COUNT)) {
    DrawSupportingStrategies();
}

// Delegating to the default constructor first means that a named team has its strategies drawn as
// well.
BasketballTeam::BasketballTeam(std::string city, std::string teamName, std::string color) : BasketballTeam() {
    this->city = std::move(city);
    this->name = std::move(teamName);
    this->color = std::move(color);
}

BasketballPlayerList BasketballTeam::GetStarters() const {
    return ListExtensions::Take(ListPlayers, STARTERS_COUNT);
}

std::shared_ptr<BasketballPlayer> BasketballTeam::getPlayerById(std::string_view playerId) const {
    return FindById(ListPlayers, playerId);
}

std::shared_ptr<BasketballPlayer> BasketballTeam::getPlayerByName(std::string_view playerName) const {
    return As<BasketballPlayer>(FindPlayerByName(playerName));
}

std::shared_ptr<BasketballPlayer> BasketballTeam::getBestPlayer() const {
    return Rosters::BestRated(ListPlayers);
}

void BasketballTeam::addNewPlayer(std::shared_ptr<SportsPlayer> newPlayer, bool /*reorganizePitchingStaff*/) {
    // A player whose id is already on the roster is ignored without an error, and nothing about
    // him changes. The null check has to come first, since the id is read from him.
    if (Rosters::Contains(ListPlayers, Require(newPlayer, "new player").id)) return;

    auto player = As<BasketballPlayer>(newPlayer);
    if (!IsFreeAgentPool()) player->lastTeamId = id;
    // Drawn before he joins the list, so that his present number is not taken for one in use on
    // this team. When no jersey is free he keeps the number he came with.
    player->JerseyNumber = Rosters::DrawFreeJersey(ListPlayers).value_or(player->JerseyNumber);
    // A field goal percentage of 0 is the sign that his per-game rates have not been worked out
    // yet. Rates that are already there are left alone.
    const bool hasCareerTotalsOnly = player->BaseFieldGoalPercentage == 0;
    if (hasCareerTotalsOnly) player->CalculateBaseStats();
    ListPlayers.push_back(std::move(player));
}

void BasketballTeam::RemovePlayerById(std::string_view playerId) {
    Rosters::RemoveById(ListPlayers, playerId);
}

void BasketballTeam::removeGivenPlayers(const PlayerList& listFreeAgentPlayers) {
    Rosters::RemoveAll(ListPlayers, listFreeAgentPlayers);
}

void BasketballTeam::SetGender(int gender) {
    for (const auto& player : ListPlayers) player->Gender = gender;
}

void BasketballTeam::Fields(serial::Visitor& field) {
    // The base class hands over its fields before the team's own. The names are plain strings
    // apart from the members, so renaming a member does not rename its field.
    SportsTeam::Fields(field);
    field("ListPlayers", ListPlayers);
    field("PointsScored", PointsScored);
    field("PointsAllowed", PointsAllowed);
    field("MainOffenseStrategy", MainOffenseStrategy);
    field("SecondaryOffenseStrategy", SecondaryOffenseStrategy);
    field("MainDefenseStrategy", MainDefenseStrategy);
    field("SecondaryDefenseStrategy", SecondaryDefenseStrategy);
    field("FirstQuarterRotationStrategy", FirstQuarterRotationStrategy);
    field("SecondQuarterRotationStrategy", SecondQuarterRotationStrategy);
    field("ThirdQuarterRotationStrategy", ThirdQuarterRotationStrategy);
    field("FourthQuarterRotationStrategy", FourthQuarterRotationStrategy);
    field("FirstPickTeamGivenToId", FirstPickTeamGivenToId);
    field("SecondPickTeamGivenToId", SecondPickTeamGivenToId);
}

}  // namespace torvek
