#pragma once

#include <memory>
#include <optional>

#include "online/wire/HostedProtocol.h"
#include "platform/Task.h"

namespace torvek {

class BasketballSeason;
class BasketballTeam;
class SportsPlayer;

// The items that the operators put into the inventory for the best places of the career leaderboards. Consuming one
// and granting it is one piece of work that goes on to its end even when the screen that asked for it has closed.
namespace LeaderboardRewards {

// A hundred times the most that any reward of the game pays in training points (the daily bonus's last day and the
// largest promo code: 500). An item outside 1 .. this is a mistake or worse, and is not taken.
inline constexpr int MOST_REWARD_POINTS = 50'000;

struct Grant {
    bool isConsumed = false;  // false: the service refused, and nothing was granted
    bool isRefused = false;   // the item pays what no reward pays: it was neither consumed nor granted
    int trainingPoints = 0;
    std::shared_ptr<SportsPlayer> legend;
};

// The first "training" or "player" item of the inventory, in its order.
std::optional<hosted::ItemInstance> FirstReward(const hosted::InventoryResult& inventory);

// Consumes one unit, then grants and saves. A "training" item that pays outside 1 .. MOST_REWARD_POINTS is refused
// before anything is asked of the service. A legend who is no longer among the free agents is consumed for nothing.
Task<Grant> ConsumeAndGrant(hosted::ItemInstance item, hosted::CatalogItem definition,
                            std::shared_ptr<BasketballSeason> season, std::shared_ptr<BasketballTeam> coachTeam);

}  // namespace LeaderboardRewards
}  // namespace torvek
