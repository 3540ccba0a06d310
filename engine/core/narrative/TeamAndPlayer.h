#pragma once

namespace torvek {

class SportsPlayer;
class SportsTeam;

// A player with the club that a text names beside the player. Both are borrowed and never null.
struct TeamAndPlayer {
    TeamAndPlayer(const SportsTeam& team, const SportsPlayer& player) : team(&team), player(&player) {}

    const SportsTeam* team;
    const SportsPlayer* player;
};

}  // namespace torvek
