/*
 * Implements SportStore as a typed layer over SeasonStore, which keeps the season and the game,
 * loads them on demand and writes them.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/league/SportStore.h"
#include "engine/core/model/Lists.h"

namespace torvek {

template <class SportSeason, class SportGame>
std::shared_ptr<SportSeason> SportStore<SportSeason, SportGame>::GetSeason() {
    // Throws OtherSportSave if the season in the slot is of another type.
    return LoadSeasonOf<SportSeason>();
}

template <class SportSeason, class SportGame>
void SportStore<SportSeason, SportGame>::SaveSeason(std::shared_ptr<SportSeason> season, bool saveGameDays) {
    // The season is replaced first, because the call below writes whichever season the store
    // holds. A different season also drops the current game.
    LoadGameSave(std::move(season));
    SaveSeason(saveGameDays);
}

template <class SportSeason, class SportGame>
void SportStore<SportSeason, SportGame>::LoadGameSave(std::shared_ptr<SportSeason> season) {
    SetSeason(std::move(season));
}

template <class SportSeason, class SportGame>
std::shared_ptr<SportGame> SportStore<SportSeason, SportGame>::GetCurrentGame() {
    return As<SportGame>(LoadGame());
}

template <class SportSeason, class SportGame>
void SportStore<SportSeason, SportGame>::SaveCurrentGame(std::shared_ptr<SportGame> game) {
    SaveGame(std::move(game));
}

}  // namespace torvek
