#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/model/Lists.h"
#include "engine/core/narrative/RefList.h"
#include "engine/franchise/stadium/IStadiumContainer.h"
#include "engine/franchise/stadium/Stadium.h"
#include "engine/franchise/stadium/StadiumData.h"

namespace torvek {

class GameScore;
class IAnalyticsSender;
class IKelvarEngine;
class IPersonaEngine;
class IPostmanEngine;
class Season;

// What a stadium needs to know of a game that it hosts.
struct HomeGame {
    int homeTeamFans = 0;  // popularity
    int visitorTeamFans = 0;
    int streak = 0;            // the home team's; negative for losses
    bool shouldBuild = false;  // the stadium is a computer team's, and runs itself
    std::string gameDayId;
    std::string gamescoreId;
    bool isRivalry = false;
};

enum class StadiumRanking { Attendance, Food, Shopping, FamilyValue, TicketHolders };

// The stadium business of the whole league: gates, prices, awards, and the building that computer teams do.
// What the coach does with his own stadium is in StadiumOffice.h.
class StadiumEngine {
public:
    static StadiumEngine& GetInstance();

    StadiumEngine();

    void InitStadiumData(torvek::StadiumData data);
    void RestartGame();
    Task<> ImportGameSave(StadiumList listStadiums);

    // One stadium a team, saved. "{0}" in a formatter stands for the team's name; `listNames` are for the directors.
    StadiumList GenerateStadiumsForTeams(const RefList<SportsTeam>& listTeams,
                                         const std::vector<std::string>& listNames,
                                         const std::vector<std::string>& stadiumNameFormatters);

    // The whole stadium step of the season's current day, to be run before its games are simulated: the gates, the
    // players' bonus, the awards, the contest money, the mails and the save. A day that was booked already, even before
    // a restart, is left alone. A failure is logged and ends the step; the day goes on.
    void BookGameDay(Season& season, const std::string& gameDayId, const RefList<GameScore>& games,
                     IAnalyticsSender& analyticsSender);

    // Parts of that step. OnGameEnded gives the money made.
    double OnGameEnded(Stadium& stadium, const HomeGame& game, IPersonaEngine& personaEngine,
                       IPostmanEngine& postmanEngine);
    void GiveAwards(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine);
    void GiveMoneyForLegendsContest(const SportsTeam* team, int money);

    // The league's stadiums, best first; equals keep their stored order.
    StadiumList Rank(StadiumRanking ranking) const;

    // Does not save.
    void OnSeasonEnded(const StadiumList& listStadiums, const std::string& playerTeamId);

    // Revenue. `listShops` is what GetListStadiumShops gave for the stadium.
    StadiumShopList GetListStadiumShops(const Stadium& stadium) const { return stadium.GetBuilt(StadiumData); }
    int CountShops(const Stadium& stadium) const;  // without the decorations
    static int GetShopsAttendanceBonus(const StadiumShopList& listShops);
    double GetMoneyMadeForShopsOfLevel(const StadiumShopList& listShops, int level) const;
    double GetMoneyMadeForGame(const StadiumShopList& listShops) const;

    // Prices. Each shop of a level makes the next of that level dearer, and so does each decoration.
    double GetShopPrice(const Stadium& stadium, const StadiumShop& shop) const;
    double GetMonumentPrice(const Stadium& stadium) const;
    int GetShopExtraSpotPrice(const Stadium& stadium) const;

    // The shops, or the decorations, that the stadium lacks and is big enough for, in catalogue order.
    StadiumShopList GetBuildable(const Stadium& stadium, bool isDecoration) const;

    // Building; none of these saves.
    bool BuyExtraSpot(Stadium& stadium) const;
    void BuildSomethingIfNeeded(Stadium& stadium) const;
    void AddNewShop(Stadium& stadium, double budget) const;
    void AddNewDecoration(Stadium& stadium, double budget) const;
    void AddNewEvent(Stadium& stadium, double budget) const;

    torvek::StadiumData StadiumData;
    const std::unique_ptr<IStadiumContainer> StadiumContainer;

private:
    double GetLevelPrice(const StadiumShopList& listShops, int level) const;
    void ExtendIfReady(Stadium& stadium) const;
    bool IsBooked(const std::string& gameDayId) const;
    void BookGame(Season& season, const std::string& gameDayId, const GameScore& game,
                  IAnalyticsSender& analyticsSender);
    void HoldCeremonies(const Season& season);
    void WelcomeNewCoach(const Season& season);

    std::string lastBookedDayId;
};

}  // namespace torvek
