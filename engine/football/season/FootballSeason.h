#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/football/roster/FootballGameConsts.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {

class FootballGame;
class FootballGameDay;
class FootballGameScore;
class IAnalyticsSender;
class IKelvarEngine;
class IMinorTeam;
class INeverendingEngine;
class IPersonaEngine;
class IStringProvider;
class ITeam;
class PlayerProfile;

// One year of the football league: thirty teams in two conferences, a schedule in which everybody plays every day, the
// free agents, and every step that takes the year from its first day through the playoffs, the offseason and spring
// training to the next. Each topic has a source of its own.
class FootballSeason final : public ScheduledSeason {
public:
    enum class PlayoffsStep { None, FirstRound, SecondRound, Finale, Finished };

    static constexpr int TEAMS_PER_CONFERENCE = 15;
    static constexpr int OFFSEASON_LENGTH = 32;
    static constexpr int FREE_AGENCY_OPENING_DAY = 2;       // of the offseason; contracts run out at its end
    static constexpr int MAX_PLAYERS_FOR_FREE_AGENTS = 40;  // a computer team with fewer looks for more

    FootballSeason();

    int draftDay() const override { return FootballGameConsts::DRAFT_DAY; }
    int daysInSeason() const override { return FootballGameConsts::SEASON_LENGTH; }
    int DraftRoundsNumber() const override { return FootballGameConsts::DRAFT_ROUNDS_NUMBER; }
    bool isSeasonComplete() const override;
    bool areTradesOpen() const override;

    // Teams and standings. A look-up that finds nothing gives null; none of them searches the free agents.
    TeamList Teams() const override { return ToTeamList(listTeams); }
    const TeamStatsList& TeamsStats() const override { return listTeamsStats; }
    std::shared_ptr<SportsTeam> FreeAgentPool() const override { return freeAgentsTeam; }
    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override;
    const FootballTeamList& GetListTeams() const { return listTeams; }
    const TeamStatsList& GetListTeamsStats() const { return listTeamsStats; }
    const std::vector<std::string>& GetListTeamIds();
    std::shared_ptr<FootballTeam> getTeamById(std::string_view teamId) const { return FindById(listTeams, teamId); }
    std::shared_ptr<FootballTeam> GetPlayerTeamById(std::string_view playerId) const;
    FootballPlayerList getAllListPlayers() const;  // team after team, in roster order
    TeamStatsList getSortedListTeamStats() const;  // by win percentage, the best first

    // The schedule. A day that is not in it is null. Look a day up again after any getGameDay before you change it:
    // that call may have dropped it from the cache.
    std::shared_ptr<FootballGameDay> getGameDay(int day);
    std::shared_ptr<FootballGameDay> GetCurrentGameDay() { return getGameDay(currentDay); }
    std::shared_ptr<FootballGameDay> GetLastGameDay() { return currentDay > 0 ? getGameDay(currentDay - 1) : nullptr; }
    std::shared_ptr<FootballGameDay> getGameDayById(const std::string& id);
    std::shared_ptr<FootballGameScore> getTodayTeamGameScore(const std::string& teamId);
    std::shared_ptr<FootballGameScore> getGameScoreForTeamAndDay(const FootballGameScore& gameScore);
    void updateGameScoreForTeamAndDay(const FootballGameScore& gameScore);
    void AddGameDay(std::shared_ptr<FootballGameDay> gameDay);
    void generateGameDayForDay(int day) override;  // a random pairing of every team
    void generateDaysForSeason(int days);
    void deleteAllGameDays() { DeleteAllGameDays(); }  // the files go with the next save of the season

    // Results. For a game without the coach, pass an empty id and no inbox.
    void updateTeamsFromGame(const FootballGame& game, const std::string& coachTeamId, IPostmanEngine* postmanEngine,
                             IAnalyticsSender& analyticsSender);
    void generateScoreForGameScore(FootballGameScore& gameScore, IAnalyticsSender& analyticsSender);
    void relaxTeam(std::string_view teamId);
    void improveTeamMorale(std::string_view teamId, int bonus);

    // Points a loaded game, which holds copies of its teams, at the league's own, and gives those the game's players.
    // False, changing nothing, when the league has counted that game already or lacks its teams.
    bool ResumeGame(FootballGame& game);

    // The day. When this throws before the day has advanced, calling it again plays only the games that are left.
    void FinishCurrentGameDay(const IStringProvider& context, const std::string& playerTeamId,
                              IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                              INeverendingEngine& neverendingEngine, IAnalyticsSender& analyticsSender);
    void generateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                             IAnalyticsSender& analyticsSender);

    // News of the day being finished, and awards of the day that begins.
    void sendNewsMessages(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                          FootballTeam& playerTeam);
    void sendQvlCoverAthleteMessage(IPostmanEngine& postmanEngine, const FootballTeam& playerTeam);
    void manageAwardsForPlayers(const IStringProvider& context, IKelvarEngine& kelvarEngine,
                                IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    void voteForCoachOfTheYear(FootballTeam& playerTeam, IPostmanEngine& postmanEngine) const;

    // Contracts and free agents. The analytics sender may be null.
    void manageContractOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                              IAnalyticsSender* analyticsSender);
    // True when he has signed.
    bool considerContract(const std::shared_ptr<FootballPlayer>& player, const FootballTeam& owningTeam,
                          const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    std::shared_ptr<FootballTeam> getFreeAgentsTeam();  // never null
    void generateNewFreeAgentsTeam();
    PlayerList expiredPlayersGoToFreeAgency(FootballTeam& team);
    PlayerList expiredPlayersInListGoToFreeAgency(ITeam& team, const PlayerList& listPlayers);
    void addPlayersToFreeAgency(const PlayerList& listNewFreeAgents);

    void RetirePlayer(FootballTeam& team, std::shared_ptr<FootballPlayer> player, IPostmanEngine& postmanEngine);
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;

    // Every other team follows suit with its best player. Callers check first that the team can afford it.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;

    // The playoffs; FootballPlayoffsEngine schedules them.
    void startPlayoffs();
    void StartNextPlayoffsStep();
    void FinishPlayoffs();
    void SetDraftOrder();

    // The year's end.
    void addTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine& postmanEngine);
    int GetSeasonScore(const std::string& teamId) const;
    void upgradeTeamsAfterSeason(bool isPreseason);
    void restartSeason() override;

    // The offseason and spring training. The caller saves the season and the farm team, which may be null.
    void startOffseason(const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    void advanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine& postmanEngine,
                          IAnalyticsSender* analyticsSender);
    void endOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine& personaEngine,
                      IPostmanEngine& postmanEngine, IAnalyticsSender* analyticsSender);
    void StartSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                             IPostmanEngine& postmanEngine);
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                           IPostmanEngine& postmanEngine);

    SERIAL_RECORD();

    FootballTeamList listTeams;  // the coach's first
    TeamStatsList listTeamsStats;
    std::shared_ptr<FootballTeam> freeAgentsTeam;
    std::vector<std::string> listPlayoffsSecondRoundTeamIds;  // the first round's are in `listPlayoffsTeamIds`
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;

private:
    void ClearResult(GameScore& gameScore) const override;

    std::vector<std::string> listTeamIds;  // rebuilt on first use
};

SERIAL_ENUM(FootballSeason::PlayoffsStep, "TorvekEngine20.Models.FootballSeason+PlayoffsStep");

}  // namespace torvek
