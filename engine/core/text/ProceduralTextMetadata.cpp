/*
 * Draws random words from the lists of a sample and names the fields of both records to the serial
 * visitor.
 */
#include "engine/core/text/ProceduralTextMetadata.h"

#include "engine/core/util/ListExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {

std::string ProceduralTextSample::GenerateText() const {
    // An empty first list gives an empty text even if the second has words. With "Red" and "Fox"
    // as the only words, TWO_WORDS gives "Red Fox"; without second words it gives "Red".
    if (ListWords.empty()) return {};
    std::string text = ListExtensions::Sample(ListWords);
    if (Type == SampleType::TWO_WORDS && !ListSecondWords.empty())
        text += " " + ListExtensions::Sample(ListSecondWords);
    return text;
}

void ProceduralTextSample::Fields(serial::Visitor& field) {
    // The names are literals, so renaming a member does not change what the visitor receives.
    field("Type", Type);
    field("ListWords", ListWords);
    field("ListSecondWords", ListSecondWords);
}

void ProceduralTextMetadata::Fields(serial::Visitor& field) {
    field("ListUniversities", ListUniversities);
    field("ListSportsTeamNames", ListSportsTeamNames);
    field("ListFirstNames", ListFirstNames);
    field("ListLastNames", ListLastNames);
    field("ListSimpleMovies", ListSimpleMovies);
    field("ListItemEpithets", ListItemEpithets);
    field("ListItemSuffixes", ListItemSuffixes);
    field("ListBooks", ListBooks);
}

}  // namespace torvek
