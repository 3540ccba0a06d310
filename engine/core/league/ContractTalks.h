#pragma once

#include <memory>
#include <string>

namespace torvek {

class IPostmanEngine;
class Season;
class SportsContract;
class SportsPlayer;
class SportsTeam;

// One player's answer to the offers that he holds. Each sport decides when he answers, which offer he likes best and
// whether its team can pay; the rest is the same for all.
struct ContractTalks {
    struct Haggling {
        double aboveMoney = 10;  // he haggles only over offers above this
        double raise = 1;        // and then asks this much more
    };

    // Tells the coach of each of his offers that lost. True when the player wants to sign `bestOffer`; otherwise he has
    // refused them all (`bestOffer` is null) or holds on to the best and waits to be outbid.
    bool Answer(const std::shared_ptr<SportsContract>& bestOffer, Haggling haggling) const;

    // Unless it is an extension, the contract takes him from the free agents to its team.
    void Sign(const std::shared_ptr<SportsContract>& offer) const;

    const Season& season;
    const std::shared_ptr<SportsPlayer> player;
    const SportsTeam& owningTeam;
    const std::string& coachTeamId;
    IPostmanEngine& postmanEngine;
};

}  // namespace torvek
