#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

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

// A key of the slot whose file the game itself removes as it plays, and why. Every other file that a slot's backup
// holds is one that the career had, and a slot that has lost it is damaged.
struct RemovedInPlay {
    std::string_view key;
    bool isFamily;  // the key is a prefix, followed by an id
    std::string_view why;
};
std::span<const RemovedInPlay> KeysRemovedInPlay();

// Whether the game may have removed this file of the slot, whose league lists these days. A day's file goes only once
// its league no longer lists it; a day that it lists, played or not, is kept, as a played one holds its box scores.
bool MayBeRemovedInPlay(std::string_view key, const std::vector<std::string>& daysListed);

}  // namespace torvek::CareerKeys
