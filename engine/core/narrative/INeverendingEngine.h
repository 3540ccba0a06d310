#pragma once

namespace torvek {

class IPostmanEngine;
class PlayerProfile;
class SportsTeam;

// The story and the rivalry, told through the inbox across seasons. Their state lives in the coach's profile and in the
// two clubs, which the caller saves. `rivalTeam` is null while the coach has no rival.
class INeverendingEngine {
public:
    virtual ~INeverendingEngine() = default;

    virtual void Init() = 0;

    virtual void createNewRival(PlayerProfile& player, SportsTeam& team, SportsTeam& rivalTeam,
                                IPostmanEngine& postmanEngine) = 0;

    // True when the plot mail of that day offers a reward.
    virtual bool onSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam, int day,
                                   bool isPlayoffs, IPostmanEngine& postmanEngine) = 0;

    // To be called once the season's titles have been given.
    virtual void onSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam* rivalTeam, bool hasWonCup,
                                  IPostmanEngine& postmanEngine) = 0;

    virtual bool hasStartedVoskarChapter(const PlayerProfile& player) = 0;
    virtual void disableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) = 0;
    virtual void sendBallparkSponsorMessage(const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;
};

}  // namespace torvek
