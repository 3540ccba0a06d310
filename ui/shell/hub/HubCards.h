/*
 * Declares the cards that the hub lays out below its header, and the cell for one post of the
 * feed. The cards are passive: the hub hands the season and the team to UpdateUi, and each call
 * redraws from those alone or from the feed.
 */
#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

// These are used here only by reference, so a declaration is enough.
class PersonaMessage;
class Season;
class SportsTeam;

// The next date of the league's calendar.
class NextStepsCard : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Picture, NextStepsTeamBackground);
    VIEW(Label, NextStepsTitle);
    VIEW(Label, NextStepsText);

    void UpdateUi(const Season& season, const SportsTeam& coachTeam);
};

// The weeks between two seasons.
class OffseasonCard : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, OffseasonTitle);
    VIEW(Label, OffseasonText);
    VIEW(Group, FreeAgentsButton);
    VIEW(Group, StartSeasonButton);

    void UpdateUi(const Season& season);

    Q_INVOKABLE void OnRosterClick();
    Q_INVOKABLE void OnFreeAgentsClick();
    Q_INVOKABLE ACTS void OnAdvanceTimeClick();
    Q_INVOKABLE ACTS void OnStartSpringTrainingClick();
};

// One post: its author, his picture and the text.
class PersonaCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, PersonaImage);
    VIEW(Label, PersonaAuthor);
    VIEW(Label, PersonaText);

    // The coach's team is needed to tell its own posts, which carry its logo.
    void SetMessage(const PersonaMessage& message, const SportsTeam& coachTeam);
};

// The latest posts of the feed.
class PersonaView : public QuorvelComponent {
    Q_OBJECT

public:
    // An upper bound; fewer posts simply give fewer rows.
    static constexpr int MessagesToDisplay = 3;

    VIEW(Rows, Content);

    void UpdateUi(const SportsTeam& coachTeam);
};

}  // namespace torvek
