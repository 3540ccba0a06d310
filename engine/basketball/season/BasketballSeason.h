#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/SportsTeamStats.h"

namespace torvek {

class BasketballGame;
class BasketballGameDay;
class BasketballGameScore;
class IAnalyticsSender;
class IKelvarEngine;
class IMinorTeam;
class INeverendingEngine;
class IPersonaEngine;
class IStringProvider;
class PlayerProfile;
struct ContractTalks;

// One year of the basketball league: its teams, standings, schedule and free agents, and every step that takes it from
// the first day through the playoffs and the offseason to the next first day. Each topic has a source of its own.
class BasketballSeason final : public ScheduledSeason {
public:
    using Players = std::vector<std::shared_ptr<BasketballPlayer>>;

    enum class PlayoffsStep { None, Wildcard, FirstRound, SecondRound, Finale, Finished };

    static constexpr int SEASON_LENGTH = 82;
    static constexpr int PRESEASON_LENGTH = 8;
    static constexpr int DRAFT_DAY = 60;
    static constexpr int DRAFT_ROUNDS_NUMBER = 2;

    BasketballSeason();

    int draftDay() const override { return DRAFT_DAY; }
    int daysInSeason() const override { return SEASON_LENGTH; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }
    bool isSeasonComplete() const override;
    int LeagueGender() const { return IsWomenLeague ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE; }

    // Teams and standings. A look-up that finds nothing gives null; none of them searches the free agents.
    TeamList Teams() const override { return ToTeamList(ListTeams); }
    const TeamStatsList& TeamsStats() const override { return ListTeamsStats; }
    std::shared_ptr<SportsTeam> FreeAgentPool() const override { return freeAgentsTeam; }
    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override;
    const std::vector<std::string>& getListTeamIds();
    std::shared_ptr<BasketballTeam> getTeamById(std::string_view teamId) const { return FindById(ListTeams, teamId); }
    std::shared_ptr<BasketballTeam> GetPlayerTeamById(std::string_view playerId) const;
    Players GetAllListPlayers() const;
    TeamStatsList GetSortedListTeamStats() const;

    // The schedule. A day that is not in it is null. Look a day up again after any getGameDay before you change it:
    // that call may have dropped it from the cache.
    std::shared_ptr<BasketballGameDay> getGameDay(int day);
    std::shared_ptr<BasketballGameDay> GetCurrentGameDay() { return getGameDay(currentDay); }
    std::shared_ptr<BasketballGameDay> GetLastGameDay();
    std::shared_ptr<BasketballGameDay> GetGameDayById(const std::string& id);
    std::shared_ptr<BasketballGameScore> GetTodayTeamGameScore(const std::string& teamId);
    std::shared_ptr<BasketballGameScore> GetGameScoreForTeamAndDay(const BasketballGameScore& gameScore);
    void AddGameDay(std::shared_ptr<BasketballGameDay> gameDay);
    void generateGameDayForDay(int day) override;
    void GenerateDaysForSeason(int days);

    // Results. For a game without the coach, pass an empty id and no inbox.
    void UpdateTeamsFromGame(const BasketballGame& game, const std::string& coachTeamId, IPostmanEngine* postmanEngine,
                             IAnalyticsSender& analyticsSender);
    void UpdateGameScoreForTeamAndDay(const BasketballGameScore& gameScore);
    void GenerateScoreForGameScore(BasketballGameScore& gameScore, IAnalyticsSender& analyticsSender);

    // Points a loaded game, which holds copies of its teams, at the league's own, and gives those the game's players
    // and tactics. False, changing nothing, when the league has counted that game already or lacks its teams.
    bool ResumeGame(BasketballGame& game);

    // The day. When this throws before the day has advanced, calling it again plays only the games that are left.
    void FinishCurrentGameDay(const IStringProvider& context, const std::string& playerTeamId,
                              IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                              IAnalyticsSender& analyticsSender, INeverendingEngine& neverendingEngine);
    void GenerateGamesForCurrentDay(PlayerProfile& player, BasketballTeam& playerTeam,
                                    IAnalyticsSender& analyticsSender, IPostmanEngine& postmanEngine,
                                    INeverendingEngine& neverendingEngine);
    void ManageInjuries(IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    void GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine);

    // News of the day being finished, and awards of the day that begins.
    void SendNewsMessages(IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine,
                          BasketballTeam& playerTeam);
    void manageAwardsForPlayers(const IStringProvider& context, IKelvarEngine& kelvarEngine,
                                IPostmanEngine& postmanEngine, const std::string& playerTeamId);

    // Contracts and free agents.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    void ConsiderContract(const std::shared_ptr<BasketballPlayer>& player, const BasketballTeam& owningPlayerTeam,
                          const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    std::shared_ptr<BasketballTeam> GetFreeAgentsTeam();  // never null
    void GenerateNewFreeAgentsTeam();
    Players ExpiredPlayersGoToFreeAgency(BasketballTeam& team);
    void addPlayersToFreeAgency(const Players& listNewFreeAgents);

    // False, changing nothing, when he is not on the team or it would be left with fewer than five.
    bool RetirePlayer(BasketballTeam& team, std::shared_ptr<BasketballPlayer> player, IPostmanEngine& postmanEngine);
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;

    // The playoffs; BasketballPlayoffsEngine schedules them.
    void StartPlayoffs();
    void StartNextPlayoffsStep();
    void FinishPlayoffs();
    void SetDraftOrder();

    // The year's end.
    void AddTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine& postmanEngine);
    int GetSeasonScore(const std::string& teamId) const;
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);
    void restartSeason() override;

    // The offseason and the preseason. The caller saves the season and the farm team, which may be null.
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    void AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine& postmanEngine);
    void EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine& personaEngine,
                      IPostmanEngine& postmanEngine);
    void StartSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                             IPostmanEngine& postmanEngine);
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                           IPostmanEngine& postmanEngine);

    // Every other team follows suit with its best player. Callers check first that the team can afford it.
    using Season::TrainPlayer;
    void TrainPlayer(BasketballPlayer& selectedPlayer, SportsTeam& selectedTeam,
                     BasketballPlayer::TrainingType trainingType);
    static void TrainPlayerFromTeam(BasketballPlayer& player, SportsTeam& team,
                                    BasketballPlayer::TrainingType trainingType);

    SERIAL_RECORD();

    std::vector<std::shared_ptr<BasketballTeam>> ListTeams;  // the coach's first
    TeamStatsList ListTeamsStats;
    std::shared_ptr<BasketballTeam> freeAgentsTeam;
    // The teams of each round, in pairs. The final's are in `listPlayoffsFinaleTeamIds`.
    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsFirstRoundTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    bool IsEasyMode = false;
    bool IsAcceptingTradeNotifications = true;

private:
    void ClearResult(GameScore& gameScore) const override;
    void AdvanceCalendar(BasketballTeam& playerTeam, IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine);
    void ManageTrades(const std::string& playerTeamId, IPostmanEngine& postmanEngine);
    void PlayerAcceptsContract(const ContractTalks& talks, const std::shared_ptr<SportsContract>& bestOffer) const;
    Players ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId, const Players& listPlayers);
    void OpenFreeAgency(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine& postmanEngine);
    void FillRosters();
    void OrganizeComputerTeams(const std::string& playerTeamId);

    std::vector<std::string> listTeamIds;
};

SERIAL_ENUM(BasketballSeason::PlayoffsStep, "TorvekEngine20.Models.BasketballSeason+PlayoffsStep");

}  // namespace torvek
