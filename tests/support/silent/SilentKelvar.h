/*
 * Implements the newspaper interface with calls that write no article and hand back an empty
 * result. The interface is a virtual base, so that a class which also implements a sport's
 * interface derived virtually from it holds one shared base, and the answers given here count for
 * both.
 */
#pragma once

#include "engine/core/narrative/IKelvarEngine.h"

namespace torvek::test {

// A newspaper that writes nothing. A test overrides the calls that it wants to see.
class SilentKelvar : public virtual IKelvarEngine {
public:
    void Init() override {}
    // A null pointer for every id, so code under test that looks an article up takes its path for
    // a missing one.
    std::shared_ptr<KelvarArticle> GetArticleById(const std::string&) override { return {}; }
    // The spelling of these names must match the interface letter by letter, small or capital
    // first letter included; `override` makes the compiler reject one that differs.
    std::string createArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamAndPlayer>&,
                                              const std::vector<TeamAndPlayer>&, const std::string&,
                                              const std::string&) override {
        // The braces make an empty string, the same answer that the other article calls give.
        return {};
    }
    std::string createArticleAboutPowerRankings(const PersonaCommentator&, const RefList<SportsTeam>&,
                                                const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutDraftRankings(const PersonaCommentator&, const std::string&,
                                                const TextTemplate&) override {
        return {};
    }
    std::string createArticleAboutPositionPlayersOfYear(const PersonaCommentator&, const std::vector<TeamAndPlayer>&,
                                                        const std::vector<std::string>&,
                                                        const std::vector<std::string>&) override {
        return {};
    }
    std::string createArticleAboutStadiumAwards(const PersonaCommentator&, const Stadium&, const Stadium&,
                                                const Stadium&, const Stadium&) override {
        return {};
    }
    // Takes the season and the game's score together, unlike getArticleAboutGame below, which gets
    // no season. They are separate calls, so a test that watches for game articles may have to
    // override both.
    std::string createArticleAboutGamescore(const Season&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                            const KelvarTeamStats&, const KelvarTeamStats&, const PersonaCommentator&,
                                            bool) override {
        return {};
    }
    std::string getArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                    const KelvarTeamStats&, const KelvarTeamStats&, bool, bool, bool) override {
        return {};
    }
};

}  // namespace torvek::test
