#pragma once

#include <memory>

#include "engine/core/GameType.h"
#include "engine/core/persistence/StoredKeys.h"

// Every key of a career and what its file holds, in one table for each sport, by which the store reads each file to
// the end when a career opens. The keys are named by the rooms that own them; this is the one room that sees them all.
// A key that a career saves and this table leaves out is logged as a fault at each of its saves, which fails any test
// that writes it.
namespace torvek::CareerKeys {

std::shared_ptr<const StoredKeys> Of(GameType sport);

// Lists the keys that a room above the career keeps in the shared folder, as the online account does, so that their
// files are read as what they hold, and not taken for damage by a program that knows nothing of that room. Each room
// adds its own once, before a career opens; every table made after that lists them, in every sport, for the rest of
// the process. Adding the same function again changes nothing.
using AddKeys = void (*)(StoredKeys& keys);
void AddSharedKeys(AddKeys add);

}  // namespace torvek::CareerKeys
