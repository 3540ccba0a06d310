#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/model/Lists.h"
#include "engine/franchise/ICareer.h"
#include "platform/Task.h"

namespace torvek {

class IAnalyticsSender;
class MinorTeam;
class ScheduledSeason;
class SeasonStore;
class SportsSeasonHistory;
class TradeOffer;
struct CareerChoices;
struct CareerWiring;
struct PlayerGoalGenericMetadatas;

// All that the career driver does differently for one sport. Each sport has one source that implements this, and a
// line in TorvekEngine.cpp. The operations work on the season of the sport's store; none saves unless it says so.
class SportWiring : public ICareer {
public:
    static SportWiring& Current();  // throws until the engine has been started

    // Start-up.
    virtual std::string ResourceFolder() const = 0;
    virtual void Wire(CareerWiring& wiring) = 0;  // the narrative engines, and what else of its own caches a career
    virtual void LoadAssets() = 0;

    // The store.
    virtual SeasonStore& Store() = 0;
    virtual void DiscardCurrentGame() = 0;
    virtual std::shared_ptr<MinorTeam> GetMinorTeam() = 0;
    void SaveSeason() final;
    std::shared_ptr<ScheduledSeason> RequireSeason();

    // A new career. The league around the club becomes the store's season.
    virtual std::shared_ptr<SportsTeam> MakeTeam(const CareerChoices& choices) = 0;
    virtual void CreateLeague(const std::shared_ptr<SportsTeam>& coachTeam, const CareerChoices& choices) = 0;

    // The year.
    virtual void FinishCurrentGameDay(IAnalyticsSender& analyticsSender) = 0;  // on the day's worker
    virtual int GetSeasonScore() = 0;
    virtual void GiveSeasonTitles() = 0;
    virtual Task<> SaveInHistory(const SportsSeasonHistory& outcome) = 0;
    virtual bool IsInHistory(int year) = 0;
    virtual void UpgradeTeams() = 0;
    virtual void StartOffseason() = 0;
    virtual void AdvanceOffseason() = 0;
    virtual void EndOffseason() = 0;
    virtual void OnNextSeasonStarted() {}  // the last step of the year's turn, once all is saved

    // The favourite player, whom a sport may do without.
    virtual void InitPlayerGoals(const PlayerGoalGenericMetadatas&) {}
    virtual void TrainFavoritePlayer(SportsPlayer&, int /*newLevel*/) {}

    // Rewards and trades.
    virtual PlayerList GetLegendCandidates(const SportsTeam& team, bool mustBePitcher, const std::string& position) = 0;
    virtual void OnLegendSigned(SportsPlayer& legend) = 0;  // forgets the table that he came from
    virtual bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers) = 0;
};

std::shared_ptr<SportWiring> MakeBasketballWiring();
std::shared_ptr<SportWiring> MakeBaseballWiring();
std::shared_ptr<SportWiring> MakeFootballWiring();

}  // namespace torvek
