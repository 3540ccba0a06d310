#pragma once

#include <memory>
#include <string>

#include "engine/core/model/Lists.h"
#include "engine/core/narrative/INeverendingEngine.h"
#include "engine/narrative/story/NeverendingData.h"

namespace torvek {

// The story machine of all three sports: seven chapters that turn on the coach's cups, and from the sixth on an
// antagonist who takes over the rival club. A sport supplies her name and the legends whom she can call on.
class BaseNeverendingEngine : public INeverendingEngine {
public:
    static constexpr int VOSKAR_CHAPTER = 6;
    static constexpr int VOSKAR_SECRETS_COUNT = 7;
    static constexpr double RIVAL_FIRST_MONEY_BONUS = 10;
    static constexpr double RIVAL_SECOND_MONEY_BONUS = 20;

    void Init() override;
    void createNewRival(PlayerProfile& player, SportsTeam& team, SportsTeam& rivalTeam,
                        IPostmanEngine& postmanEngine) override;
    bool onSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam, int day, bool isPlayoffs,
                           IPostmanEngine& postmanEngine) override;
    void onSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam* rivalTeam, bool hasWonCup,
                          IPostmanEngine& postmanEngine) override;
    bool hasStartedVoskarChapter(const PlayerProfile& player) override;
    void disableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) override;
    void sendBallparkSponsorMessage(const SportsTeam&, IPostmanEngine&) override {}  // the story has no sponsors

protected:
    BaseNeverendingEngine(std::string antagonistName, std::string starName);

    // The shipped legends, which the story only ever copies.
    virtual PlayerList Legends() const = 0;

    // The antagonist brings the legend with the highest.
    virtual double StarQuality(const SportsPlayer& legend) const = 0;

private:
    struct Rivalry;

    bool sendPlotMessages(PlayerProfile& player, const SportsTeam& team, int day, IPostmanEngine& postmanEngine) const;
    void sendRivalMessageForDay(const Rivalry& rivalry, int day) const;
    void startVoskarChapter(const Rivalry& rivalry) const;
    void onRivalryGamePlayed(const Rivalry& rivalry, bool hasCoachWon, bool isPlayoffs) const;
    void onSeasonFinishedForVoskar(const Rivalry& rivalry) const;
    void Reinforce(SportsTeam& rivalTeam) const;
    void SendTaunt(const Rivalry& rivalry) const;

    const std::string antagonistName;
    const std::string starName;
    NeverendingData neverendingData;
};

}  // namespace torvek
