/*
 * Draws from the numbers not yet worn, so no draw has to be repeated; bit 0 is ignored.
 */
#include "engine/core/model/Rosters.h"

#include "engine/core/util/ListExtensions.h"

namespace torvek::Rosters {

std::optional<int> DrawFreeJersey(const WornJerseys& worn) {
    std::vector<int> freeNumbers;
    for (int number = 1; number <= MAX_JERSEY_NUMBER; ++number) {
        if (!worn[number]) freeNumbers.push_back(number);
    }
    // Sample is thus never given an empty list.
    if (freeNumbers.empty()) return std::nullopt;
    return ListExtensions::Sample(freeNumbers);
}

}  // namespace torvek::Rosters
