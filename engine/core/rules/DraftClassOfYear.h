#pragma once

#include <memory>

#include "engine/core/DataContainer.h"
#include "engine/core/model/DraftClass.h"
#include "engine/core/model/IUniversityDirectory.h"
#include "engine/core/model/Season.h"
#include "engine/core/rules/CommonDraftEngine.h"
#include "engine/core/util/Require.h"

namespace torvek {

// This year's class of a sport: the stored one while it can hold the draft, else a new one. `complete` adds what the
// sport adds to a new class; then the colleges, which have ranked its prospects, are saved.
template <class Class, class Complete>
std::shared_ptr<Class> DraftClassOfYear(const Season& season, Complete complete) {
    DataContainer& store = DataContainer::Instance();
    if (auto stored = store.GetDraftClass<Class>(); stored && CommonDraftEngine::CanHoldDraft(*stored, season)) {
        return stored;
    }
    auto made =
        DraftClass::GenerateDraftClass<Class>(store.GetPersonaEngine(), store.GetPostmanEngine(), season.IsWomenLeague);
    complete(*made);
    Require(store.Wiring.universityDirectory, "university directory").SaveListUniversities();
    return made;
}

template <class Class>
std::shared_ptr<Class> DraftClassOfYear(const Season& season) {
    return DraftClassOfYear<Class>(season, [](Class&) {});
}

}  // namespace torvek
