#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text/ProceduralTextMetadata.h"
#include "engine/core/text/Tokens.h"

namespace torvek {

class SportsPlayer;

// The template expander behind posts, mails, story events and reports: choice groups, random names and pronouns.
// Each `Replace…` does one of the three. A text that needs several, or names of its own, gathers them in one `Tokens`.
class BaseProceduralTextEngine {
public:
    // Filled by the callers.
    static constexpr char COACH_TOKEN[] = "COACH";
    static constexpr char NAME_TOKEN[] = "NAME";
    static constexpr char NICKNAME_TOKEN[] = "NICKNAME";
    static constexpr char AGE_TOKEN[] = "AGE";

    // Filled from the word lists.
    static constexpr char RANDOM_NAME_TOKEN[] = "RNAME";
    static constexpr char UNIVERSITY_TOKEN[] = "UNIVERSITY";
    static constexpr char MOVIE_TOKEN[] = "MOVIE";
    static constexpr char BOOK_TOKEN[] = "BOOK";
    static constexpr char SPORTS_TEAM_TOKEN[] = "RTEAM";
    static constexpr char EPITHET_TOKEN[] = "EPITHET";

    void InitMetadata(torvek::ProceduralTextMetadata metadata);

    // Draws one text for each word-list token. These two throw when the lists were never set.
    Tokens& AddProceduralWords(Tokens& tokens) const;
    std::string ReplaceProceduralText(std::string_view text) const;

    static std::string ReplaceAlternativeTexts(std::string_view text, char separator);

    template <class PlayerOrScout>
    static std::string ReplaceGenderTexts(std::string_view text, const PlayerOrScout& person) {
        return Tokens().AddGenderWords(person).Fill(text);
    }

    // "an " or "a ", by the first letter alone.
    static std::string GetArticleForEpithet(std::string_view epithet);

    // How generated texts refer to a player.
    static MarkupText makePlayerLink(const SportsPlayer& player);

    std::optional<torvek::ProceduralTextMetadata> ProceduralTextMetadata;
};

}  // namespace torvek
