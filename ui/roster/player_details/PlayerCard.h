#pragma once

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class BasketballPlayer;
class SportsTeam;

// A player as on a collector's card: his rating, his name and his jersey, in the colour of his team.
class PlayerCard : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Picture, TeamBackground);
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, PlayerName);
    VIEW(Label, Nickname);
    VIEW(Label, PlayerTitle);
    VIEW(Label, AwardTitle);
    VIEW(Label, Rating);
    VIEW(Label, JerseyNumber);
    VIEW(Progress, TrainingStars);
    VIEW(Group, LegendaryParticles);

    // His honours, the one to show on the card last. One that he holds three times ends in "*3".
    static std::vector<std::string> GetListTitlesToDisplay(const BasketballPlayer& player);

    // A free agent comes with the free agents' team.
    void SetPlayer(const BasketballPlayer& player, const SportsTeam& team);
};

}  // namespace torvek
