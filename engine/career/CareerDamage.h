#pragma once

#include <string>
#include <vector>

// A career whose files cannot all be read is damaged, not missing: whoever opens a slot asks here first, and writes
// nothing over it until the user has chosen what to do.
namespace torvek::CareerDamage {

// The keys of the current slot that are there and cannot be loaded. Every file is read to the end as the type that its
// key holds, and the coach, the league and the farm team are loaded as the career loads them, so that a save of
// another kind in their places counts.
std::vector<std::string> FindInSlot();

// Without the coach, the league or a day that the season has still to play, there is no career to play on.
bool IsVital(const std::string& key);

}  // namespace torvek::CareerDamage
