#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/narrative/articles/KelvarData.h"

namespace torvek {

// The newspaper's archive, and the articles that the sports write alike. A sport adds its all-star game and its players
// of the year. An article whose template is missing is logged and skipped.
class BaseKelvarEngine : public virtual IKelvarEngine {
public:
    static constexpr char CITY_TOKEN[] = "CITY";
    static constexpr char TEAM_TOKEN[] = "TEAM";
    static constexpr char PARAGRAPH_SEPARATOR[] = "\n\n";
    static constexpr char KEY_PREFIX[] = "kelvar_";  // followed by the id of the game that an article is about

    void Init() override;
    std::shared_ptr<KelvarArticle> GetArticleById(const std::string& articleId) override;

    std::string createArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                const RefList<SportsTeam>& listSortedTeams,
                                                const std::string& coachTeamId) override;
    std::string CreateArticleAboutDraftRankings(const PersonaCommentator& commentator, const std::string& title,
                                                const TextTemplate& article) override;
    std::string createArticleAboutStadiumAwards(const PersonaCommentator& commentator,
                                                const Stadium& bestAttendanceStadium, const Stadium& bestFoodStadium,
                                                const Stadium& bestShoppingStadium,
                                                const Stadium& bestFamilyValueStadium) override;

    // These throw std::logic_error, unless the sport has recaps.
    std::string createArticleAboutGamescore(const Season& season, const GameScore& gameScore,
                                            const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                            const KelvarTeamStats& winnerStats, const KelvarTeamStats& loserStats,
                                            const PersonaCommentator& commentator, bool addPersonaMessage) override;
    std::string getArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                    const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                    const KelvarTeamStats& winnerStats, const KelvarTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) override;

    // Expands the content and saves it under the link id `gameScoreId`; `addPersonaMessage` announces it on the feed.
    static KelvarArticle createKelvarArticle(const std::string& authorId, const std::string& author,
                                             const std::string& articleTitle, const TextTemplate& content,
                                             const std::string& gameScoreId, bool addPersonaMessage);
    static std::string ReplaceAlternativeTexts(std::string_view text);

    KelvarData kelvarData;

protected:
    using Templates = std::vector<PersonaKelvarSample>;
    enum class Teaser { None, OnFeed };

    static std::string AuthorIdOf(const PersonaCommentator& journalist);

    // An article from a random headline and a random body, whose link id it gives. Only the body has tokens.
    static std::string WriteArticle(const PersonaCommentator& journalist, const Templates& titles,
                                    const Templates& bodies, const Tokens& tokens, Teaser teaser);
    // The same, for values that are drawn at random once the headline and the body are.
    static std::string WriteArticle(const PersonaCommentator& journalist, const Templates& titles,
                                    const Templates& bodies, const std::function<Tokens()>& tokensOnceDrawn,
                                    Teaser teaser);

    // The parts of a list of players.
    static MarkupText AllStarRoster(const std::vector<TeamAndPlayer>& allStars);
    static std::string QuotedNickname(const SportsPlayer& player);  // with a leading blank; empty without a nickname
    static MarkupText PlayerOfYearLine(const std::string& position, const TeamAndPlayer& winner);

    virtual MarkupText PowerRankingLine(int rank, const SportsTeam& team, bool isCoachTeam) const;

private:
    static std::string Publish(const PersonaCommentator& journalist, const std::string& title, const TextTemplate& body,
                               Teaser teaser);
};

}  // namespace torvek
