#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/SportsTeamStats.h"

namespace torvek {

class BaseballGame;
class BaseballGameDay;
class BaseballGameScore;
class IAnalyticsSender;
class IKelvarEngine;
class IMinorTeam;
class INeverendingEngine;
class IPersonaEngine;
class IStringProvider;
class PlayerProfile;
struct ScoutingMetadata;

// One year of the baseball league: its teams, standings, schedule and free agents, and every step that takes it from
// the first day through the playoffs, the offseason and spring training to the next. Each topic has a source of its
// own.
class BaseballSeason final : public ScheduledSeason {
public:
    enum class PlayoffsStep { None, Wildcard, FirstRound, SecondRound, Finale, Finished };

    BaseballSeason();

    int draftDay() const override { return BaseballGameConsts::DRAFT_DAY; }
    int daysInSeason() const override { return BaseballGameConsts::SEASON_LENGTH; }
    int DraftRoundsNumber() const override { return BaseballGameConsts::DRAFT_ROUNDS_COUNT; }
    bool isSeasonComplete() const override;
    bool IsInternationalScoutingOpen() const;
    bool IsInternationalPickDay() const;
    int LeagueGender() const { return IsWomenLeague ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE; }

    // Teams and standings. A look-up that finds nothing gives null; none of them searches the free agents.
    TeamList Teams() const override { return ToTeamList(ListTeams); }
    const TeamStatsList& TeamsStats() const override { return ListTeamsStats; }
    std::shared_ptr<SportsTeam> FreeAgentPool() const override { return freeAgentsTeam; }
    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override;
    const std::vector<std::string>& getListTeamIds();
    std::shared_ptr<BaseballTeam> getTeamById(std::string_view teamId) const { return FindById(ListTeams, teamId); }
    std::shared_ptr<BaseballTeam> GetBaseballTeamById(std::string_view teamId) const { return getTeamById(teamId); }
    std::shared_ptr<BaseballTeam> GetBatterTeamById(std::string_view batterId) const;
    std::shared_ptr<BaseballTeam> GetPitcherTeamById(std::string_view pitcherId) const;
    std::shared_ptr<BaseballTeam> GetPlayerTeamById(std::string_view playerId) const;
    BaseballBatterList allListBatters() const;
    BaseballPitcherList allListPitchers() const;
    TeamStatsList sortedListTeamStats() const;
    bool isTeamRebuilding(const BaseballTeam& team) const;

    // The schedule. A day that is not in it is null. Look a day up again after any getGameDay before you change it:
    // that call may have dropped it from the cache.
    std::shared_ptr<BaseballGameDay> getGameDay(int day);
    std::shared_ptr<BaseballGameDay> currentGameDay() { return getGameDay(currentDay); }
    std::shared_ptr<BaseballGameDay> getGameDayById(const std::string& id);
    std::shared_ptr<BaseballGameDay> getNullableGameDayById(const std::string& id);  // without caching it
    std::shared_ptr<BaseballGameScore> getTodayTeamGameScore(const std::string& teamId);
    std::shared_ptr<BaseballGameScore> getGameScoreForTeamAndDay(const BaseballGameScore& gameScore);
    void AddGameDay(std::shared_ptr<BaseballGameDay> gameDay);
    void generateGameDayForDay(int day) override;  // two days with the same games
    void generateDaysForSeason(int days);

    // Results. For a game without the coach, pass an empty id and no inbox.
    void updateTeamsFromGame(const BaseballGame& game, const std::string& coachTeamId, IPostmanEngine* postmanEngine,
                             IAnalyticsSender& analyticsSender);
    void updateGameScoreForTeamAndDay(const BaseballGameScore& gameScore);
    void generateScoreForGameScore(BaseballGameScore& gameScore, IPersonaEngine& personaEngine,
                                   IAnalyticsSender& analyticsSender);
    void relaxTeam(std::string_view teamId);
    static void relaxCompleteTeam(BaseballTeam& team);

    // Points a loaded game, which holds copies of its teams, at the league's own, and gives those the game's players.
    // False, changing nothing, when the league has counted that game already or lacks its teams.
    bool ResumeGame(BaseballGame& game);

    // The day. When this throws before the day has advanced, calling it again plays only the games that are left.
    void finishCurrentGameDay(const IStringProvider& context, const std::string& playerTeamId,
                              IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                              INeverendingEngine& neverendingEngine, IAnalyticsSender& analyticsSender);
    void generateGamesForCurrentDay(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                    INeverendingEngine& neverendingEngine, IAnalyticsSender& analyticsSender,
                                    PlayerProfile& player, BaseballTeam& playerTeam);
    void ManageInjuries(IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    void generateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                             IAnalyticsSender& analyticsSender);
    void giveSpecialPlayer(BaseballTeam& playerTeam, IAnalyticsSender& analyticsSender) const;
    void BalancePitching();

    // News of the day being finished, and awards of the day that begins.
    void SendNewsMessages(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                          INeverendingEngine& neverendingEngine, BaseballTeam& playerTeam);
    void manageAwardsForPlayers(const IStringProvider& context, IPersonaEngine& personaEngine,
                                IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                                const std::string& playerTeamId);

    // Contracts and free agents. The analytics sender may be null.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                              IAnalyticsSender* analyticsSender);
    void considerContract(const std::shared_ptr<BaseballPlayer>& player, const BaseballTeam& owningTeam,
                          const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                          IAnalyticsSender* analyticsSender);
    std::shared_ptr<BaseballTeam> getFreeAgentsTeam();  // never null
    void generateNewFreeAgentsTeam();
    PlayerList expiredPlayersGoToFreeAgency(BaseballTeam& team);
    PlayerList expiredPlayersInListGoToFreeAgency(ITeam& team, const PlayerList& listPlayers);
    void addPlayersToFreeAgency(const PlayerList& listNewFreeAgents);

    void retirePlayer(BaseballTeam& team, std::shared_ptr<BaseballPlayer> player, IPostmanEngine& postmanEngine);
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;

    // Every other team follows suit with its best batter. Callers check first that the team can afford it.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;

    // The playoffs; BaseballPlayoffsEngine schedules them.
    void startPlayoffs();
    void StartNextPlayoffsStep();
    void FinishPlayoffs();
    void SetDraftOrder();

    // The year's end.
    void AddTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine& postmanEngine);
    int GetSeasonScore(const std::string& teamId) const;
    void upgradeTeamsAfterSeason(bool isPreseason);
    void restartSeason() override;

    // The offseason and spring training. The caller saves the season and the affiliate, which may be null.
    void startOffseason(const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    void advanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine& postmanEngine,
                          IAnalyticsSender* analyticsSender);
    void endOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine& postmanEngine,
                      IAnalyticsSender* analyticsSender);
    void startSpringTraining(IPostmanEngine& postmanEngine);
    void endSpringTraining(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine, bool isRetry);
    // `prospect` is null when the coach passes. The other teams pick either way.
    void OnInternationalPickDone(BaseballTeam& playerTeam, const std::shared_ptr<BaseballPlayer>& prospect,
                                 const ScoutingMetadata& scoutingMetadata);

    SERIAL_RECORD();

    BaseballTeamList ListTeams;  // the coach's first
    TeamStatsList ListTeamsStats;
    std::shared_ptr<BaseballTeam> freeAgentsTeam;
    // The teams of a round, in pairs. The first round's are in `listPlayoffsTeamIds`.
    std::vector<std::string> listPlayoffsWildcardTeamIds;
    std::vector<std::string> listPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    int shouldBalancePitching = 0;  // above 0 while the league hits too well, below while it hits too little
    bool hasPickedInternationalProspect = false;
    bool IsUsingAutoBalanceV3 = false;  // only part of the save format

private:
    void ClearResult(GameScore& gameScore) const override;

    std::vector<std::string> listTeamIds;
};

SERIAL_ENUM(BaseballSeason::PlayoffsStep, "TorvekEngine20.Models.BaseballSeason+PlayoffsStep");

}  // namespace torvek
