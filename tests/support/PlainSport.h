/*
 * Supplies small concrete versions of the abstract sport classes: player, team, season, minor team
 * and draft class. Their overrides return stored fields or constants, so a test sets up a state by
 * assigning members and nothing random interferes. The season keeps teams and their records in two
 * lists, which grow together through AddNewTeam. Each type writes its base's fields and then its
 * own through SERIAL_RECORD, and is registered under a name at the end.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/model/DraftClass.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "platform/serial/Visitor.h"

// The least that a sport can be: ratings, prices and needs are simply set. For testing what is written on the bases.
namespace torvek::test {

// `rating` and `price` do not depend on each other: a better player costs no more unless the test
// says so.
struct PlainPlayer : SportsPlayer {
    explicit PlainPlayer(int rating = 70, int price = 10, std::string position = "0")
        : rating(rating), price(price), position(std::move(position)) {
        age = 24;
        greedyness = 1;
    }

    int GetPlayerPrice() const override { return price; }
    int GetPlayerRating() const override { return rating; }
    bool isReadyForRetirement() const override { return false; }
    bool isMvp() const override { return false; }
    bool isHot() const override { return false; }
    bool isCold() const override { return false; }
    bool isPlayingAtPosition(std::string_view wanted) const override { return position == wanted; }
    // Each call adds a point, with no upper limit, so a test can count the calls: 70 becomes 73
    // after three.
    void evolvePlayerIfNeeded() override { ++rating; }
    void checkForTitles() override {}
    void FinishGame(bool, bool, int) override {}
    double DraftRating() const override { return rating; }
    // Only noted, in order of arrival; the rating stays as it was.
    void ApplyUniversitySpecialty(int strategy) override { specialties.push_back(strategy); }

    // `specialties` is not among the fields, so a player read back from a save has none.
    SERIAL_RECORD() {
        SportsPlayer::Fields(field);
        field("rating", rating);
        field("price", price);
        field("position", position);
    }

    int rating;
    int price;
    std::string position;
    std::vector<int> specialties;
};

// `needs` is whatever the test puts there. It does not follow from the roster and is not saved.
struct PlainTeam : SportsTeam {
    PlayerList Roster() const override { return players; }
    std::vector<TeamNeed> listTeamNeeds() const override { return needs; }
    void addNewPlayer(std::shared_ptr<SportsPlayer> player, bool) override { players.push_back(std::move(player)); }
    void removeGivenPlayers(const PlayerList& leaving) override { Rosters::RemoveAll(players, leaving); }

    SERIAL_RECORD() {
        SportsTeam::Fields(field);
        field("players", players);
    }

    PlayerList players;
    std::vector<TeamNeed> needs;
};

// A season of fixed length that is never complete, however many days pass. It makes no game days
// and has no free agents: the pool is null.
struct PlainSeason : Season {
    TeamList Teams() const override { return teams; }
    const TeamStatsList& TeamsStats() const override { return records; }
    std::shared_ptr<SportsTeam> FreeAgentPool() const override { return nullptr; }
    int draftDay() const override { return 60; }
    int daysInSeason() const override { return 82; }
    int DraftRoundsNumber() const override { return 2; }
    void generateGameDayForDay(int) override {}
    void saveGamedays() override {}
    bool isSeasonComplete() const override { return false; }
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }

    void AddNewTeam(std::shared_ptr<SportsTeam> team) override {
        // The record takes the team's id, so it must be made before the pointer is moved away. One
        // push to each list keeps a team and its record at the same index.
        records.push_back(std::make_shared<SportsTeamStats>(team->id));
        teams.push_back(std::move(team));
    }

    // The id is set before AddNewTeam, which copies it into the record; a later change to the
    // team's id would not reach the record. The wins and losses go to the record, not to the team.
    // The reference stays good while the season holds the team, even when more are added, because
    // the list stores pointers.
    PlainTeam& AddTeam(std::string teamId, int conference = 0, int wins = 0, int losses = 0) {
        const auto team = std::make_shared<PlainTeam>();
        team->id = std::move(teamId);
        team->conference = conference;
        AddNewTeam(team);
        records.back()->wins = wins;
        records.back()->loses = losses;
        return *team;
    }

    SERIAL_RECORD() {
        Season::Fields(field);
        field("teams", teams);
        field("records", records);
    }

    TeamList teams;
    TeamStatsList records;
};

// Its games have no effect of their own: handleMinorTeam hands back the result that it was given.
struct PlainMinorTeam : MinorTeam {
    PlayerList Roster() const override { return players; }
    bool handleMinorTeam(SportsTeam&, bool hasWon, IPostmanEngine&) override { return hasWon; }
    void removeGivenPlayers(const PlayerList& leaving) override { Rosters::RemoveAll(players, leaving); }

    SERIAL_RECORD() {
        MinorTeam::Fields(field);
        field("players", players);
    }

    PlayerList players;
};

struct PlainDraftClass : DraftClass {
    PlayerList Prospects() const override { return players; }
    int GetPlayersCount() const override { return 60; }
    // The quality is the rating alone; the second argument changes nothing.
    int getDraftPickQuality(const SportsPlayer& player, int) const override { return player.GetPlayerRating(); }

    PlayerList GeneratePlayers() override {
        // Ratings climb by one from 30 to 89, so no two of these prospects tie and the last one is
        // the best.
        for (int i = 0; i < GetPlayersCount(); ++i) players.push_back(std::make_shared<PlainPlayer>(30 + i));
        return players;
    }

    SERIAL_RECORD() {
        DraftClass::Fields(field);
        field("players", players);
    }

    PlayerList players;
};

// Defined after the classes, since Of needs the complete type. `inline` lets several test sources
// include this header without clashing definitions.
inline const serial::RecordType PlainPlayer::RECORD_TYPE = serial::RecordType::Of<PlainPlayer>("Plain.Player");
inline const serial::RecordType PlainTeam::RECORD_TYPE = serial::RecordType::Of<PlainTeam>("Plain.Team");
inline const serial::RecordType PlainSeason::RECORD_TYPE = serial::RecordType::Of<PlainSeason>("Plain.Season");
inline const serial::RecordType PlainMinorTeam::RECORD_TYPE = serial::RecordType::Of<PlainMinorTeam>("Plain.MinorTeam");
inline const serial::RecordType PlainDraftClass::RECORD_TYPE =
    serial::RecordType::Of<PlainDraftClass>("Plain.DraftClass");

inline std::shared_ptr<SportsContract> Contract(int years, double money, bool isExtension = false) {
    return std::make_shared<SportsContract>(years, money, isExtension, false);
}

// The contract's money is separate from the player's price, which stays at the default of 10.
inline std::shared_ptr<PlainPlayer> SignedPlayer(int years, double money, int rating = 70) {
    auto player = std::make_shared<PlainPlayer>(rating);
    player->currentContract = Contract(years, money);
    return player;
}

}  // namespace torvek::test
