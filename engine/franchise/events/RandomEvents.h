#pragma once

#include <optional>
#include <vector>

#include "engine/core/model/UniversityMetadata.h"
#include "engine/franchise/events/RandomEvent.h"

namespace torvek {

class WillEngine;

// The data asset of events, and the draw that follows every finished day. TorvekEngine::AnswerRandomEvent takes the
// coach's decision.
//
// About three events come in a season, all eligible ones alike. The asset therefore gives most events a stretch of the
// calendar and sequels none: that keeps the pool small enough for a story to be finished.
struct RandomEvents {
    static constexpr char RESOURCE[] = "Data/events";

    // The running sport's; empty when it ships none.
    static RandomEvents Load();

    // Usually none.
    std::optional<RandomEvent> GetRandomEvent(const PlayerProfile& playerProfile, const Season& season,
                                              const SportsTeam& coachTeam, WillEngine& willEngine) const;

    void Fields(serial::Visitor& field);

    std::vector<RandomEvent> ListEvents;
    torvek::UniversityMetadatas UniversityMetadatas;
};

}  // namespace torvek
