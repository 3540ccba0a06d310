#pragma once

#include <string>
#include <vector>

#include "engine/narrative/articles/BaseKelvarEngine.h"

namespace torvek {

// Football's newspaper. Its all-star game has one squad and no score, and its power rankings mark nobody.
class FootballKelvarEngine final : public BaseKelvarEngine {
public:
    // Only the first list is read.
    std::string createArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamAndPlayer>& listAllStarPlayers,
                                              const std::vector<TeamAndPlayer>& listAllStarPitchers,
                                              const std::string& firstCoachName,
                                              const std::string& secondCoachName) override;
    // The positions are those of the players; the two lists are not read.
    std::string createArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const std::vector<TeamAndPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;

protected:
    MarkupText PowerRankingLine(int rank, const SportsTeam& team, bool isCoachTeam) const override;
};

}  // namespace torvek
