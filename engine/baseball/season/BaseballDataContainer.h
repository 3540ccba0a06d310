#pragma once

#include <memory>
#include <optional>

#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/league/SeasonStore.h"

namespace torvek {

class BaseballGame;
class BaseballSeason;

// The live objects of the baseball career: the season, the game in progress and the tables of ready-made players.
// Whoever wires the sport adds RestartGame to the global store's steps.
class BaseballDataContainer final : public SeasonStore {
public:
    static BaseballDataContainer& Instance();

    // Null while the slot has no career.
    std::shared_ptr<BaseballSeason> GetSeason();
    using SeasonStore::SaveSeason;
    void SaveSeason(std::shared_ptr<BaseballSeason> season, bool saveGameDays);
    void LoadGameSave(std::shared_ptr<BaseballSeason> season);  // makes it current without saving it

    // Null when there is none. A loaded game is played by the season's own teams.
    std::shared_ptr<BaseballGame> GetCurrentGame();
    // Keeps the game and writes it in the background, unless a write is running. Null deletes it. Failures are logged.
    void SaveCurrentGame(std::shared_ptr<BaseballGame> game);

    // Shared by every career: copy a player before he joins a team.
    const BaseballBattersByCity& getExistingBatters();
    const BaseballPitchersByCity& getExistingPitchers();
    // The next call reads the table again: for when one of its players has been handed out.
    void ResetExistingBatters() { listExistingBatters.reset(); }
    void ResetExistingPitchers() { listExistingPitchers.reset(); }

private:
    bool Resume(serial::Record& game) override;

    std::optional<BaseballBattersByCity> listExistingBatters;
    std::optional<BaseballPitchersByCity> listExistingPitchers;
};

}  // namespace torvek
