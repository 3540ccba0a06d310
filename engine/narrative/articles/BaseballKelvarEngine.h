#pragma once

#include <string>
#include <vector>

#include "engine/baseball/IBaseballNarrative.h"
#include "engine/narrative/articles/BaseKelvarEngine.h"

namespace torvek {

// Baseball's newspaper. Besides the league's articles it can write the full recap of a game from its scorebook: the
// decisive half-innings told play by play, both starters' days and where the two clubs stand.
class BaseballKelvarEngine final : public BaseKelvarEngine, public IBaseballKelvarEngine {
public:
    static constexpr int GAME_TYPE_GENERIC = 0;
    static constexpr int GAME_TYPE_DOMINANT = 1;
    static constexpr int GAME_TYPE_BACK_FORTH = 2;
    static constexpr int GAME_TYPE_RALLY = 3;
    static constexpr int GAME_TYPE_CLOSE = 4;
    static constexpr int GAME_TYPE_EXTRA_INNING = 5;

    // The tokens of the recap's sentences.
    static constexpr char GAME_TOKEN[] = "GAME";
    static constexpr char COACH_TOKEN[] = "COACH";
    static constexpr char BATTER_TOKEN[] = "BATTER";
    static constexpr char BATTER_DESC_TOKEN[] = "BATTERD";
    static constexpr char PITCHER_TOKEN[] = "PITCHER";
    static constexpr char PITCHER_DESC_TOKEN[] = "PITCHERD";
    static constexpr char RUN_TOKEN[] = "RUN";
    static constexpr char THE[] = "the ";
    static constexpr char SPACE[] = " ";

    void Init() override;

    // Baseball's all-star game has two squads: see CreateArticleAboutAllStarGame. This one writes nothing.
    std::string createArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamAndPlayer>& listAllStarBatters,
                                              const std::vector<TeamAndPlayer>& listAllStarPitchers,
                                              const std::string& firstCoach, const std::string& secondCoach) override;
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator, const AllStarSquad& league,
                                              const AllStarSquad& legends, const std::string& score,
                                              const std::string& winner,
                                              const std::string& legendsContestCity) override;
    std::string createArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const std::vector<TeamAndPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
    std::string CreateArticleAboutDefendersOfYear(const PersonaCommentator& commentator,
                                                  const std::vector<TeamAndPlayer>& listPlayersAndTeams) override;

    // The recap. A game that is not a baseball game gets none, and an empty text.
    std::string createArticleAboutGamescore(const Season& season, const GameScore& gameScore,
                                            const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                            const KelvarTeamStats& winnerStats, const KelvarTeamStats& loserStats,
                                            const PersonaCommentator& commentator, bool addPersonaMessage) override;
    std::string getArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                    const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                    const KelvarTeamStats& winnerStats, const KelvarTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) override;

    // Words of the translations.
    std::vector<std::string> pitchLabels;
    std::vector<std::string> outLabels;
    std::vector<std::string> linkLabels;
    std::vector<std::string> pitchersReportLinks;
    std::vector<std::string> batterAltDescriptions;
    std::vector<std::string> pitcherAltDescriptions;
    std::string topLabel;
    std::string bottomLabel;

private:
    class RecapWriter;
};

}  // namespace torvek
