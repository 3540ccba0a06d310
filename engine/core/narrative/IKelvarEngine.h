#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/narrative/KelvarArticle.h"
#include "engine/core/narrative/PersonaCommentator.h"
#include "engine/core/narrative/RefList.h"
#include "engine/core/narrative/TeamAndPlayer.h"
#include "engine/core/text/TextTemplate.h"

namespace torvek {

class GameScore;
class Season;
class Stadium;
struct KelvarTeamStats;

// The newspaper. An article is saved on its own, and mails and posts point to it by its link id.
class IKelvarEngine {
public:
    virtual ~IKelvarEngine() = default;

    virtual void Init() = 0;

    // Null when no article has that link id.
    virtual std::shared_ptr<KelvarArticle> GetArticleById(const std::string& articleId) = 0;

    // Each of these gives the link id of the new article, or an empty text when none was written.
    // In basketball the two all-star lists are the rosters of conference 0 and conference 1.
    virtual std::string createArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                      const std::vector<TeamAndPlayer>& listAllStarBatters,
                                                      const std::vector<TeamAndPlayer>& listAllStarPitchers,
                                                      const std::string& firstCoach,
                                                      const std::string& secondCoach) = 0;
    virtual std::string createArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                        const RefList<SportsTeam>& listSortedTeams,
                                                        const std::string& coachTeamId) = 0;
    virtual std::string CreateArticleAboutDraftRankings(const PersonaCommentator& commentator, const std::string& title,
                                                        const TextTemplate& article) = 0;
    virtual std::string createArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                const std::vector<TeamAndPlayer>& listPlayersAndTeams,
                                                                const std::vector<std::string>& listPositionsAcronyms,
                                                                const std::vector<std::string>& listPositions) = 0;
    virtual std::string createArticleAboutStadiumAwards(const PersonaCommentator& commentator,
                                                        const Stadium& bestAttendanceStadium,
                                                        const Stadium& bestFoodStadium,
                                                        const Stadium& bestShoppingStadium,
                                                        const Stadium& bestFamilyValueStadium) = 0;

    // A game's recap is saved under the game's id, and these give its text. A sport without recaps throws.
    virtual std::string createArticleAboutGamescore(const Season& season, const GameScore& gameScore,
                                                    const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                    const KelvarTeamStats& winnerStats,
                                                    const KelvarTeamStats& loserStats,
                                                    const PersonaCommentator& commentator, bool addPersonaMessage) = 0;
    virtual std::string getArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                            const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                            const KelvarTeamStats& winnerStats, const KelvarTeamStats& loserStats,
                                            bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) = 0;
};

}  // namespace torvek
