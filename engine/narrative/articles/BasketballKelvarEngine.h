/*
 * Declares the basketball engine, which overrides two article writers of BaseKelvarEngine and
 * returns each article as a string.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/narrative/articles/BaseKelvarEngine.h"

namespace torvek {

// Basketball's newspaper. The all-star game is played nowhere but here: its article makes the score up.
class BasketballKelvarEngine final : public BaseKelvarEngine {
public:
    // The first player of each list is its captain, so the order matters. An empty list on either
    // side gives an empty string and a log entry.
    std::string createArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamAndPlayer>& listWestAllStarPlayers,
                                              const std::vector<TeamAndPlayer>& listEastAllStarPlayers,
                                              const std::string& firstCoach, const std::string& secondCoach) override;
    // listPositions is indexed by each player's Position; the acronyms are not read.
    std::string createArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const std::vector<TeamAndPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
};

}  // namespace torvek
