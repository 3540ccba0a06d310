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

    // Who may play a part in a random event or be named in a trait; a sport that says nothing has nobody.
    virtual PlayerList GetEventCandidates(const SportsTeam&, const RandomEvent&) { return {}; }
    virtual PlayerList GetStarters(const SportsTeam&) { return {}; }  // the first stands in when no candidate fits
    virtual PlayerList GetTraitPartners(const SportsTeam& team, OtherPlayerCondition) { return GetStarters(team); }

    SportsTeam& GetCoachTeam();
};

}  // namespace torvek
