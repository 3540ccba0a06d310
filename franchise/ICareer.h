#pragma once

#include <memory>

namespace torvek {

class Season;
class SportsTeam;

// What the franchise engines need of the running career, whose sport they do not know.
class ICareer {
public:
    static void Plug(std::shared_ptr<ICareer> career);
    static ICareer& Current();  // throws until one is plugged in

    virtual ~ICareer() = default;

    virtual std::shared_ptr<Season> GetSeason() = 0;  // null while the slot has no league
    virtual void SaveSeason() = 0;
    virtual bool HasGameInProgress() = 0;

    SportsTeam& GetCoachTeam();
};

}  // namespace torvek
