#pragma once

namespace torvek {
class FootballSeason;
}

// The football draft held in one go, for the coach's team too, as a computer team would choose.
namespace torvek::FootballDraftDay {

// Four rounds in draft order; then the picks sign, the season is saved and the grades are mailed. `season` is the
// store's. Does nothing unless the draft is open.
void RunDraft(FootballSeason& season);

}  // namespace torvek::FootballDraftDay
