/*
 * Loads the data of the stadium, university and challenge engines from resource files, then hooks
 * the engines into DataContainer's wiring. The engines are singletons, so what is loaded here is
 * shared by the whole process.
 */
#pragma once

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"

namespace torvek::test {

// Gives the franchise engines their shipped assets and wires them to the store, which needs its saver by then.
inline void StartFranchiseEngines() {
    using JsonConverter::FromResFile;
    StadiumEngine::GetInstance().InitStadiumData(FromResFile<StadiumData>(StadiumData::RESOURCE));
    UniversityEngine::GetInstance().InitMetadata(FromResFile<UniversityMetadatas>(UniversityEngine::METADATA_RESOURCE));
    ChallengesEngine::GetInstance().InitData(FromResFile<ChallengeModels>(ChallengeModels::RESOURCE),
                                             FromResFile<ChallengeModels>(ChallengeModels::STARTER_RESOURCE));

    CareerWiring& wiring = DataContainer::Instance().Wiring;
    wiring.universityDirectory = &UniversityEngine::GetInstance();
    // Appended to the list, so restart steps added earlier stay in place. The lambda captures
    // nothing and fetches each engine when it runs.
    wiring.restartSteps.push_back([] {
        StadiumEngine::GetInstance().RestartGame();
        UniversityEngine::GetInstance().RestartGame();
        ChallengesEngine::GetInstance().RestartGame();
    });
}

}  // namespace torvek::test
