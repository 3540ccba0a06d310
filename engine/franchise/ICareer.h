#pragma once

#include <memory>

#include "engine/core/model/Lists.h"

namespace torvek {

class Season;
class SportsTeam;
enum class OtherPlayerCondition;
struct RandomEvent;

// What the franchise engines need of the running career, whose sport they do not know.
class ICareer {
public:
    static void Plug(std::shared_ptr<ICareer> career);
    static ICareer& Current();  // throws until one is plugged in

    virtual ~ICareer() = default;

    virtual std::shared_ptr<Season> GetSeason() = 0;  // null while the slot has no league
    virtual void SaveSeason() = 0;
    virtual bool HasGameInProgress() = 0;

    // Who may play a part in a random event, and who plays it when no candidate fits a scene that asks for nobody in
    // particular. A sport that says nothing has nobody, and its scenes go on without a player.
    virtual PlayerList GetEventCandidates(const SportsTeam&, const RandomEvent&) { return {}; }
    virtual std::shared_ptr<SportsPlayer> GetEventStandIn(const SportsTeam&) { return nullptr; }

    // Who may be named in a trait.
    virtual PlayerList GetStarters(const SportsTeam&) { return {}; }
    virtual PlayerList GetTraitPartners(const SportsTeam& team, OtherPlayerCondition) { return GetStarters(team); }

    SportsTeam& GetCoachTeam();
};

}  // namespace torvek
