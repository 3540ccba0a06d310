#pragma once

#include <memory>

namespace torvek {

class BaseballPlayer;
class BaseballSeason;

// The first day of spring training, when the coach may sign one of the prospects that his scouts found abroad. Every
// other team then signs one of its own, and the scouts start their year afresh.
namespace InternationalPick {

// The prospect with the best report, or null when nobody has been reported on.
std::shared_ptr<BaseballPlayer> BestProspect();

// `prospect` is null when the coach passes. Saves the scouts; the season is the caller's to save. Does nothing unless
// today is the pick day.
void Make(BaseballSeason& season, const std::shared_ptr<BaseballPlayer>& prospect);

}  // namespace InternationalPick
}  // namespace torvek
