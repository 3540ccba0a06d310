/*
 * Supplies random words from the metadata lists and small text helpers, leaving the replacement
 * itself to Tokens; InitMetadata has to come before the two methods that draw words.
 */
#include "engine/core/text/BaseProceduralTextEngine.h"

#include <stdexcept>
#include <utility>

#include "engine/core/model/SportsPlayer.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {

void BaseProceduralTextEngine::InitMetadata(torvek::ProceduralTextMetadata metadata) {
    ProceduralTextMetadata = std::move(metadata);
}

Tokens& BaseProceduralTextEngine::AddProceduralWords(Tokens& tokens) const {
    if (!ProceduralTextMetadata) throw std::logic_error("The text engine has no word lists");

    const auto& lists = *ProceduralTextMetadata;
    // Each list is drawn once per call, so a token that occurs twice in a text gets the same word
    // both times. A value that the caller added earlier under the same token wins over the draw.
    tokens.Add(UNIVERSITY_TOKEN, lists.ListUniversities.GenerateText());
    tokens.Add(MOVIE_TOKEN, lists.ListSimpleMovies.GenerateText());
    tokens.Add(BOOK_TOKEN, lists.ListBooks.GenerateText());
    tokens.Add(EPITHET_TOKEN, lists.ListItemEpithets.GenerateText());
    tokens.Add(RANDOM_NAME_TOKEN, lists.ListLastNames.GenerateText());
    tokens.Add(SPORTS_TEAM_TOKEN, lists.ListSportsTeamNames.GenerateText());
    return tokens;
}

std::string BaseProceduralTextEngine::ReplaceProceduralText(std::string_view text) const {
    Tokens tokens;
    return AddProceduralWords(tokens).Fill(text);
}

std::string BaseProceduralTextEngine::ReplaceAlternativeTexts(std::string_view text, char separator) {
    // No tokens are known here, so "{0}" counts as a group with one alternative and comes out as
    // "0".
    return Tokens().Expand(text, {.separator = separator});
}

std::string BaseProceduralTextEngine::GetArticleForEpithet(std::string_view epithet) {
    return epithet.find_first_of("AEIOUaeiou") == 0 ? "an " : "a ";
}

MarkupText BaseProceduralTextEngine::makePlayerLink(const SportsPlayer& player) {
    // Returned as markup, so that Tokens inserts it without escaping the bold tags.
    return StringExtensions::bold(player.name);
}

}  // namespace torvek
