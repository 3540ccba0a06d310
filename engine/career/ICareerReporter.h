#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/services/IAnalyticsSender.h"

namespace torvek {

class SportsTeam;

// What a career tells the hosted back end. The online room plugs one in; a career does without.
class ICareerReporter {
public:
    static void Plug(std::shared_ptr<ICareerReporter> reporter);
    static ICareerReporter* Find();  // null until one is plugged in

    virtual ~ICareerReporter() = default;

    // The coach's points in a game, and the best single figures of his players.
    virtual void PostGameStatsOnLeaderboard(const SportsTeam& coachTeam, int gameScore, int mostPoints, int mostAssists,
                                            int mostRebounds) = 0;
    // The suffix is "_extreme", "_hard" or empty.
    virtual void PostSeasonScoreOnLeaderboard(int seasonScore, const std::string& difficultySuffix) = 0;
    virtual void OnSeasonEnded() = 0;
    virtual void SendEvent(std::string_view eventName, const AnalyticsArgs& parameters) = 0;
};

}  // namespace torvek
