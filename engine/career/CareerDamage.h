#pragma once

#include <string>
#include <vector>

// A career whose files cannot all be read is damaged, not missing: whoever opens a slot asks here first, and writes
// nothing over it until the user has chosen what to do.
namespace torvek {
class IDataSaver;
}

namespace torvek::CareerDamage {

// The keys whose files the player chose to play on without, though the backup holds them: the slot is not judged to
// have lost them again. Cleared once a backup holds no more than the slot.
constexpr char PREFS_GIVEN_UP[] = "PREFS_GIVEN_UP";

// The keys of the current slot that are there and cannot be loaded, or that its backup holds and it has lost. Every
// file is read to the end as the type that its key holds, and the coach, the league and the farm team are loaded as the
// career loads them, so that a save of another kind in their places counts. Their values are checked too
// (CareerSanity), and a coach or league that a founded career lacks is named as well.
std::vector<std::string> FindInSlot();

// The files that the current slot's backup holds and the slot has lost, but for those that the game removes itself
// in play (CareerKeys::KeysRemovedInPlay). FindInSlot names them as missing; the store asks before each backup, which
// must never hold fewer of the career's files than the one that it replaces.
std::vector<std::string> FindLostOf(IDataSaver& store);

// What "play on without them" does: the files lost are given up, and the damaged ones set aside.
void PlayOnWithout();

// After a backup that holds no file that the slot lacks, nothing is given up any more.
void ForgetGivenUp();

// Without the coach, the league or a day that the season has still to play, there is no career to play on.
bool IsVital(const std::string& key);

// Why a key that FindInSlot names is damage.
enum class Harm {
    Unreadable,  // its bytes, its type or its values are no save of this career
    Missing,     // a coach or a league that the list of careers shows is not there
    Forbidden,   // the system does not let the game read it: its mode or its owner
};
Harm HarmOf(const std::string& key);

// The last career names a slot that is not there, and that the list of careers does not hold as one still to be
// founded.
bool IsLastSlotGone();

// The keys of the current slot's backup that are there and cannot be loaded, as FindInSlot reads the slot, and its
// coach and league when missing. Empty when the backup can be restored; nothing loaded from it is kept, and a career
// that is open meanwhile is left as it is. This is the store's judge of every restore.
std::vector<std::string> FindInBackup();
std::vector<std::string> FindInBackupOf(IDataSaver& store);
bool HasBackup();

// Whether a restore is to be offered: there is a backup, and it would open.
bool CanRestoreBackup();

}  // namespace torvek::CareerDamage
