#pragma once

#include <string>
#include <vector>

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class DovrinUser;
class MpDovrinUserHistory;

// Another user's card, or the user's own: team, rank, record and world rank.
class MpProfilePopup : public GamePopup {
    Q_OBJECT

public:
    static constexpr char MP_RANKS_KEY[] = "mp_ranks";

    // One a rank level, from level 1.
    static const std::vector<std::string>& RankLogos();
    static std::string RankLogoOf(int playerLevel);

    VIEW(Picture, TeamBackground);
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, GamerTag);
    VIEW(Picture, RankLogo);
    VIEW(Label, RankLabel);
    VIEW(Label, NextRankLabel);
    VIEW(Progress, NextRankProgress);
    VIEW(Label, WinsLabel);
    VIEW(Label, ContestTitlesLabel);
    VIEW(Group, WorldRankContainer);
    VIEW(Label, WorldRankLabel);

    void Show(const DovrinUser& user, bool isVisitorMode);

    Q_INVOKABLE void OnTagClick();

private:
    void ShowNextRank(const DovrinUser& shown);

    std::string gamerTag;
};

// One friend who has been played; a tap plays them again.
class FriendCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, GamerTag);

    void SetUser(const MpDovrinUserHistory& user);
};

// The league's name, from the translated list whose entries begin with the league's letter. Empty for a league that
// the list does not know.
std::string LeagueEntry(int leagueIndex);

}  // namespace torvek
