#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class AbstractPlayerScreen;
class GameScore;
class SportsTeam;
class SportsTeamStats;

// A team in the standings or in a ranking; drawn by StandingsRow.qml.
class StandingsTeamCell : public Cell {
    Q_OBJECT

public:
    VIEW(Group, CellBackground);
    VIEW(Label, Rank);
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, TeamRecord);
    VIEW(Label, TeamWins);
    VIEW(Label, TeamLosses);

    void Init(const SportsTeam& team, int rank, const SportsTeamStats& teamStats, bool isPlayerTeam);
    void Init(const SportsTeam& team, int rank, const std::string& statsToDisplay, bool isPlayerTeam);
};

// One conference's table.
class StandingsSectionCell : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, ConferenceLabel);
    VIEW(Rows, Teams);
};

// One of the two teams of a game or a series. The one that has lost is dimmed.
class ScoreboardSide : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Group, TeamBackground);
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, Trigram);
    VIEW(Label, ScoreLabel);

    void SetTeam(const SportsTeam& team);
};

// A game or a playoff series; drawn by ScoreboardRow.qml, or small by PlayoffsBracket.qml.
class ScoreboardCell : public Cell {
    Q_OBJECT

public:
    VIEW(ScoreboardSide, Home);
    VIEW(ScoreboardSide, Visitor);

    // The games of that day of the schedule, the coach's first. Those of a finished day open their result.
    static void ListGames(Rows& rows, AbstractPlayerScreen& screen, int day);

    void SetTeams(const SportsTeam& homeTeam, const SportsTeam& visitorTeam);
    void SetScore(int homeScore, int visitorScore);
    void SetWinner(bool isHomeTeam);
};

}  // namespace torvek
