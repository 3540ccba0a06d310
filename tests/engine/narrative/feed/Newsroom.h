/*
 * Prepares the shared DataContainer for basketball's feed tests and lets them choose coming random
 * draws. The constructor sets the sport and replaces the container's saver, string provider and
 * engine factory, then makes two clubs.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/DataContainer.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/narrative/feed/BasketballPersonaEngine.h"
#include "platform/Entropy.h"
#include "platform/Resources.h"
#include "tests/support/basketball/Teams.h"

namespace torvek::test {

// Basketball's feed on an empty slot, and two clubs to write about.
struct Newsroom {
    Newsroom() {
        Resources::SetSport("basketball");
        data.DataSaver = std::make_shared<MemoryDataSaver>();
        data.DataSaver->SetCurrentGameId("test");
        data.StringProvider = std::make_shared<TranslationService>();
        data.Wiring.makePersonaEngine = [] { return std::make_shared<BasketballPersonaEngine>(); };
        herons = GeneratedTeam("Northgate", "Herons");
        otters = GeneratedTeam("Southport", "Otters");
    }

    // Asks the container each time, so a test keeps reaching the current engine after a restart.
    // Don't hold on to the reference across one.
    BasketballPersonaEngine& Feed() const { return data.GetPersonaEngine<BasketballPersonaEngine>(); }

    DataContainer& data = DataContainer::Instance();
    std::shared_ptr<BasketballTeam> herons;
    std::shared_ptr<BasketballTeam> otters;
};

// Seeds the generator so that the next draws are ones that `areWanted` accepts.
template <class Test>
void RigDraws(Test areWanted) {
    std::uint64_t seed = 0;
    do {
        // Seeds 1, 2, 3 and so on are tried in turn. A condition that no seed meets, such as a
        // roll outside the range of RollD100(), would loop for ever.
        Entropy::Seed(++seed);
    } while (!areWanted());
    // areWanted has used up the draws it tested, so the same seed is set again to bring them back.
    Entropy::Seed(seed);
}

inline void RigD100(int roll) {
    RigDraws([roll] { return RandomExtension::RollD100() == roll; });
}

}  // namespace torvek::test
