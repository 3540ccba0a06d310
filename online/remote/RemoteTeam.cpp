#include "online/remote/RemoteTeam.h"

#include <cmath>
#include <unordered_set>

#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/remote/RemoteArt.h"
#include "platform/serial/Shape.h"
#include "platform/serial/Visitor.h"

namespace torvek::RemoteTeam {

namespace {

constexpr int DEEPEST_NESTING = 12;
constexpr int ROTATION_STRATEGY_COUNT = 5;

// Walks every number of a record, through the records that it holds, and fails on the first that is not finite: a
// text can carry numbers that no team of ours could have, and the match engine divides by some of them.
class FiniteCheck final : public serial::Visitor {
public:
    void Check(serial::Value value) {
        using Kind = serial::Shape::Kind;
        switch (value.shape.kind) {
            case Kind::Float: return Require(std::isfinite(value.As<float>()));
            case Kind::Double: return Require(std::isfinite(value.As<double>()));
            case Kind::Struct: return Enter(value.address, value.shape.As<serial::StructShape>());
            case Kind::Pointer: {
                const auto& pointer = value.shape.As<serial::PointerShape>();
                const serial::Value target = pointer.Target(value.address);
                if (target.address) Enter(target.address, pointer.pointee);
                return;
            }
            case Kind::Optional: {
                const auto& optional = value.shape.As<serial::OptionalShape>();
                const serial::Value content = optional.Content(value.address);
                if (content.address) Check(content);
                return;
            }
            case Kind::List:
            case Kind::Array:
            case Kind::Map: {
                const auto& sequence = value.shape.As<serial::SequenceShape>();
                const std::size_t size = sequence.size(value.address);
                for (std::size_t index = 0; index < size; ++index) Check(sequence.Item(value.address, index));
                return;
            }
            case Kind::Pair: {
                const auto& pair = value.shape.As<serial::PairShape>();
                Check(pair.first(value.address));
                Check(pair.second(value.address));
                return;
            }
            default: return;
        }
    }

private:
    void Visit(const serial::Field& field) override { Check({field.value, field.shape}); }

    void Enter(void* object, const serial::StructShape& shape) {
        if (!visited.insert(object).second) return;
        if (depth >= DEEPEST_NESTING) throw InvalidError("The team is nested too deeply");
        ++depth;
        if (shape.asRecord) {
            shape.asRecord(object)->Fields(*this);
        } else {
            shape.fields(object, *this);
        }
        --depth;
    }

    static void Require(bool isFinite) {
        if (!isFinite) throw InvalidError("The team holds a number that is not finite");
    }

    std::unordered_set<const void*> visited;
    int depth = 0;
};

void RequireStrategies(const BasketballTeam& team) {
    const auto catalogue = BasketballGameStrategies::Load();
    const bool isKnown = catalogue->GetStrategyById(team.MainOffenseStrategy, true) &&
                         catalogue->GetStrategyById(team.SecondaryOffenseStrategy, true) &&
                         catalogue->GetStrategyById(team.MainDefenseStrategy, false) &&
                         catalogue->GetStrategyById(team.SecondaryDefenseStrategy, false);
    if (!isKnown) throw InvalidError("The team plays a strategy that the game does not know");
    for (const auto rotation : {team.FirstQuarterRotationStrategy, team.SecondQuarterRotationStrategy,
                                team.ThirdQuarterRotationStrategy, team.FourthQuarterRotationStrategy}) {
        const int number = static_cast<int>(rotation);
        if (number < 0 || number >= ROTATION_STRATEGY_COUNT) throw InvalidError("The team has an unknown rotation");
    }
}

void RequirePlayers(const BasketballTeam& team) {
    int players = 0;
    for (const auto& player : team.ListPlayers) {
        if (!player) throw InvalidError("The team lists an empty player");
        ++players;
    }
    if (players < BasketballTeam::STARTERS_COUNT) throw InvalidError("The team has fewer than five players");
}

}  // namespace

std::shared_ptr<BasketballTeam> Read(std::string_view teamAsJson, std::string_view ownTeamId) {
    const auto first = teamAsJson.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || teamAsJson.substr(first).starts_with("null")) return nullptr;

    std::shared_ptr<BasketballTeam> team;
    try {
        team = std::make_shared<BasketballTeam>(JsonConverter::FromJson<BasketballTeam>(teamAsJson));
    } catch (const std::exception& error) {
        throw InvalidError(std::string("The uploaded team cannot be read: ") + error.what());
    }
    if (team->id == ownTeamId) throw InvalidError("The uploaded team has our own id");
    RequirePlayers(*team);
    RequireStrategies(*team);
    FiniteCheck().Check(serial::Value::Of(*team));

    team->logo = RemoteArt::Logo(team->logo);
    team->color = RemoteArt::Color(team->color);
    return team;
}

}  // namespace torvek::RemoteTeam
