#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// A word list, or two whose words are paired at random.
struct ProceduralTextSample {
    enum class SampleType : std::int32_t { ONE_WORD = 0, TWO_WORDS = 1 };

    // An empty list gives no word.
    std::string GenerateText() const;

    void Fields(serial::Visitor& field);

    SampleType Type = SampleType::ONE_WORD;
    std::vector<std::string> ListWords;
    std::vector<std::string> ListSecondWords;
};

SERIAL_ENUM(ProceduralTextSample::SampleType, "TorvekEngine20.Models.ProceduralTextSample+SampleType");

// The word lists that generated texts draw their passing names from.
struct ProceduralTextMetadata {
    static constexpr char RESOURCE[] = "Data/ProceduralTextMetadata";

    void Fields(serial::Visitor& field);

    ProceduralTextSample ListUniversities;
    ProceduralTextSample ListSportsTeamNames;
    ProceduralTextSample ListFirstNames;
    ProceduralTextSample ListLastNames;
    ProceduralTextSample ListSimpleMovies;
    ProceduralTextSample ListItemEpithets;
    ProceduralTextSample ListItemSuffixes;
    ProceduralTextSample ListBooks;
};

}  // namespace torvek
