#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"

// The slot's list of finished seasons, for the wirings: each sport saves it as a list of its own record.
namespace torvek::SeasonHistory {

// A year that is there already, from an attempt that failed later on, is replaced.
template <class History>
Task<> Save(std::shared_ptr<History> record) {
    DataContainer& data = DataContainer::Instance();
    auto history = data.GetSeasonHistory<History>();
    std::erase_if(history, [&](const auto& other) { return other->Year == record->Year; });
    history.push_back(std::move(record));
    return data.SaveSeasonHistory(history);
}

template <class History>
bool Contains(int year) {
    return std::ranges::any_of(DataContainer::Instance().GetSeasonHistory<History>(),
                               [year](const auto& record) { return record->Year == year; });
}

}  // namespace torvek::SeasonHistory
