#pragma once

#include <memory>

#include "engine/core/league/SeasonStore.h"

namespace torvek {

// A sport's store as its own code sees it: the season and the game in progress by their own types. The members are in
// SportStoreMembers.h, which the sport's store includes once, to instantiate them where both types are whole; callers
// may know the types by name alone.
template <class SportSeason, class SportGame>
class SportStore : public SeasonStore {
public:
    // Null while the slot has no career.
    std::shared_ptr<SportSeason> GetSeason();
    using SeasonStore::SaveSeason;
    void SaveSeason(std::shared_ptr<SportSeason> season, bool saveGameDays);
    void LoadGameSave(std::shared_ptr<SportSeason> season);  // makes it current without saving it

    // Null when there is none. A loaded game is played by the season's own teams.
    std::shared_ptr<SportGame> GetCurrentGame();
    // Keeps the game and writes it in the background, unless a write is running. Null deletes it. Failures are logged.
    void SaveCurrentGame(std::shared_ptr<SportGame> game);
};

}  // namespace torvek
