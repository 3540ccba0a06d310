#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class BasketballPlayer;
class SportsPlayer;
class SportsTeam;

// One admitted player: his jersey in the team's colour, his position and how often he was an all-star and MVP.
class HofPlayerCell : public Cell {
    Q_OBJECT

public:
    using ClickCallback = std::function<void(const SportsTeam&, const SportsPlayer&)>;

    VIEW(Group, JerseyIcon);
    VIEW(Label, JerseyNumber);
    VIEW(Label, PlayerName);
    VIEW(Label, PlayerPosition);
    VIEW(Label, PlayerStats);

    void SetPlayer(std::shared_ptr<BasketballPlayer> player, std::shared_ptr<SportsTeam> team,
                   ClickCallback clickCallback);
    void OnPlayerClick() const;

private:
    std::shared_ptr<BasketballPlayer> player;
    std::shared_ptr<SportsTeam> team;
    ClickCallback clickCallback;
};

// One team of the hall of fame, with the players it saw admitted.
class HofTeamCell : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Picture, TeamImage);
    VIEW(Label, TeamName);
    VIEW(Rows, PlayersContainer);

    void SetTeamAndPlayers(const std::shared_ptr<SportsTeam>& team,
                           const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers,
                           const HofPlayerCell::ClickCallback& clickCallback);
};

// The players whom the league admitted to its hall of fame, team by team. A tap opens a player's card.
class HofScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Rows, TeamsContainer);
    VIEW(Group, EmptyView);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    void OnPlayerClick(const SportsTeam& team, const SportsPlayer& player);

    // In the order of the league's hall of fame.
    std::vector<std::pair<std::shared_ptr<SportsTeam>, std::vector<std::shared_ptr<BasketballPlayer>>>> mapHallOfFame;
};

}  // namespace torvek
