#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

namespace torvek {

class BasketballTeam;

// Another user's team is any text that they cared to upload. This is the only door between it and the match engine.
namespace RemoteTeam {

struct InvalidError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a DovrinUser's TeamAsJson; meant for a worker. Null when the text is empty or "null". Throws when it is no
// team, or one that cannot be played against ours: fewer than five players, an unknown strategy, a number that is not
// finite, a player beyond what the game's players reach (BasketballPlayer::Reach), or our own id. The team's logo is
// then one that ships, its colour is "#rrggbb", and its names and its players' are bounded and clean as every text
// from a server is (ServerReply).
std::shared_ptr<BasketballTeam> Read(std::string_view teamAsJson, std::string_view ownTeamId);

// The part of Read's check that needs no other team: throws InvalidError when the match engine cannot play it. The
// server asks it of every lineup, so that nobody spends a game's energy on a team that will be refused.
void RequirePlayable(const BasketballTeam& team);

}  // namespace RemoteTeam
}  // namespace torvek
