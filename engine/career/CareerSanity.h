#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace torvek {

class IDataSaver;
class PlayerProfile;
class Season;
namespace serial {
class Record;
}

// Values that no game writes, in files that otherwise read whole: a day outside the schedule, a negative count or
// score, a counter at the limit of its type, a quarter or a clock outside the game. Played on, such a career would
// hang, wrap or end a season with no champion, so the opening check counts it as damage.
namespace CareerSanity {

// What is impossible in one record, in a developer's words; nothing when all is possible.
std::optional<std::string> CheckCoach(const PlayerProfile& coach);
std::optional<std::string> CheckSeason(const Season& season);
std::optional<std::string> CheckGame(const serial::Record& game);  // of any sport

struct Finding {
    std::string key;
    std::string what;
};

// How a career's coach and league are loaded: by the game itself, or beside it.
struct Loads {
    std::function<std::shared_ptr<PlayerProfile>()> coach;
    std::function<std::shared_ptr<Season>()> league;
};

// Over the coach, league and game in progress of the store's current slot, but for the keys already known to be
// damaged. The game in progress is loaded aside and dropped, with dice of its own, so that the resumed game plays on as
// it would have.
std::vector<Finding> FindIn(IDataSaver& store, const Loads& loads, const std::vector<std::string>& damaged);

}  // namespace CareerSanity
}  // namespace torvek
