#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace torvek {

class BasketballGameScore;
class BasketballTeam;
class TradeOffer;

// What a screen is told when it is pushed or returned to: one of the records below, or nothing.
class INavigationArgs {
public:
    INavigationArgs() = default;

    template <class Record, class = std::enable_if_t<std::is_aggregate_v<Record>>>
    INavigationArgs(Record record) : record(std::move(record)) {}

    // Null when there is no record, or one of another kind.
    template <class Record>
    const Record* As() const {
        return std::any_cast<Record>(&record);
    }

private:
    std::any record;
};

struct AwardsArgs {
    std::string TeamId;
};

struct KelvarArgs {
    std::string ArticleId;
};

struct BlacktopArgs {
    int TeamId = 0;
};

struct ContractOfferArgs {
    std::string TeamId;
    std::string PlayerId;
    bool IsFreeAgent = false;
};

// A league game, a street game or an online game, by which group is set.
struct GameScoreArgs {
    std::string GameDayId;
    std::string GameScoreId;

    std::shared_ptr<BasketballTeam> BlacktopTeam;
    std::shared_ptr<BasketballGameScore> BlacktopGameScore;
    int BlacktopTeamId = 0;

    std::shared_ptr<BasketballGameScore> MpGameScore;
    std::shared_ptr<BasketballTeam> MpTeam;
    std::shared_ptr<BasketballTeam> MpHomeTeam;

    bool HasJustEnded = false;  // a win is celebrated when it is played, not when it is looked at again
};

struct HelpArgs {
    int VisitId = -1;  // the topic to open at once; negative for none
};

struct LineupArgs {
    std::string TeamId;
    bool IsRosterMode = false;
    bool IsFreeAgents = false;
    bool IsPlayerPicker = false;
};

struct LineupResultArgs {
    std::string TeamId;
    std::string PlayerId;
};

struct PlayerDetailsArgs {
    std::string TeamId;
    std::string PlayerId;
    bool IsFreeAgents = false;
    bool IsMinorTeam = false;
    bool IsHof = false;
};

struct SearchArgs {
    bool IsFreeAgents = false;
};

struct StadiumShopsArgs {
    bool IsDecorationsMode = false;
};

struct StrategiesDashboardArgs {
    std::string TeamId;
};

struct TradeOfferArgs {
    std::shared_ptr<torvek::TradeOffer> TradeOffer;
};

struct UniversityArgs {
    int UniversityId = 0;
};

}  // namespace torvek
