#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/franchise/traits/WillTrait.h"
#include "platform/OrderedMap.h"
#include "platform/Task.h"

namespace torvek {

class SportsPlayer;
class SportsTeam;

// The personality traits that random events have given to players. They follow a player from team to team, lead to
// further events, and change nothing in a game.
class WillEngine {
public:
    using TraitMap = OrderedMap<std::string, std::vector<WillTrait>>;  // by player id

    static constexpr char PREFS_WILL[] = "PREFS_WILL";

    static WillEngine& GetInstance();

    void InitMetadata(torvek::WillData willData) { WillData = std::move(willData); }
    void RestartGame() { mapPlayerIdAndTraits.reset(); }

    // The change is made when these return; the task is its save. A trait that the player has already is not given,
    // nor is one about a team-mate when there is nobody to name.
    Task<> AddTraitToPlayer(const SportsPlayer& player, const SportsTeam& team, const WillTraitMetadata& traitMetadata);
    Task<> RemoveTraitFromPlayer(const SportsPlayer& player, const WillTraitMetadata& traitMetadata);
    Task<> SaveWillTraits();

    std::vector<WillTrait> GetTraitsForPlayer(const SportsPlayer& player);  // oldest first
    bool HasPlayerTrait(const SportsPlayer& player, std::string_view traitId);
    const TraitMap& GetMapPlayerIdAndTraits() { return Traits(); }

    torvek::WillData WillData;

private:
    TraitMap& Traits();

    std::optional<TraitMap> mapPlayerIdAndTraits;
};

}  // namespace torvek
