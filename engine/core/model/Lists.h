#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace torvek {

class SportsPlayer;
class SportsTeam;
class SportsTeamStats;

using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
using TeamList = std::vector<std::shared_ptr<SportsTeam>>;
using TeamStatsList = std::vector<std::shared_ptr<SportsTeamStats>>;

// A sport's own lists of players, one after the other, as the shared rules take them.
template <class... Lists>
PlayerList ToPlayerList(const Lists&... lists) {
    PlayerList players;
    players.reserve((lists.size() + ...));
    (players.insert(players.end(), lists.begin(), lists.end()), ...);
    return players;
}

template <class Team>
TeamList ToTeamList(const std::vector<std::shared_ptr<Team>>& teams) {
    return TeamList(teams.begin(), teams.end());
}

// The first player, team or game with that id, or null.
template <class T>
std::shared_ptr<T> FindById(const std::vector<std::shared_ptr<T>>& list, std::string_view id) {
    for (const auto& item : list) {
        if (item->id == id) return item;
    }
    return nullptr;
}

// The way back from a base type to a sport's own. Null stays null; an object of another sport throws std::bad_cast.
template <class Derived, class Base>
std::shared_ptr<Derived> As(const std::shared_ptr<Base>& object) {
    return object ? std::shared_ptr<Derived>(object, &dynamic_cast<Derived&>(*object)) : nullptr;
}

template <class Derived, class Base>
std::vector<std::shared_ptr<Derived>> AllAs(const std::vector<std::shared_ptr<Base>>& objects) {
    std::vector<std::shared_ptr<Derived>> result;
    result.reserve(objects.size());
    for (const auto& object : objects) result.push_back(As<Derived>(object));
    return result;
}

}  // namespace torvek
