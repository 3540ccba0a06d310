/*
 * Turns the text of another user's team into a BasketballTeam that the match engine can play, or
 * refuses it with InvalidError. Read parses the text, compares the id and hands the team to
 * RequirePlayable, which checks roster, positions, strategies, rotations and figures without
 * changing anything. Only a team that passed has its logo, colour and names replaced. The numbers
 * are found by walking the serialized shape and not by naming fields, so a number added to a
 * team's or player's fields is checked without a change here.
 */
#include "online/remote/RemoteTeam.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/StringExtensions.h"
#include "online/models/ServerReply.h"
#include "online/remote/RemoteArt.h"
#include "platform/serial/ForEachField.h"

namespace torvek::RemoteTeam {
namespace {

using serial::Shape;
using serial::Value;

// No figure of a real team comes near this: a long career counts its shots in tens of thousands, and money is written
// in millions. The match engine adds and multiplies these in plain integers, which a larger one would overflow.
constexpr double LARGEST_FIGURE = 1'000'000;

void RequireFigure(double figure) {
    // This has to come first: a comparison with NaN is false, so the size check below would let
    // NaN through.
    if (!std::isfinite(figure)) throw InvalidError("The team holds a number that is not finite");
    // The limit itself passes, with either sign. Taking the absolute value as a double also works
    // for the lowest int, whose opposite does not fit an int.
    if (std::abs(figure) > LARGEST_FIGURE) throw InvalidError("The team holds a number that no team has");
}

// Every number anywhere in the team, however deep, is finite and of a size that a team can have.
void RequireFinite(Value value) {
    // Each kind either is a number or leads to further values, on which the function calls itself.
    switch (value.shape.kind) {
        case Shape::Kind::Int: RequireFigure(value.As<int>()); break;
        case Shape::Kind::Int64: RequireFigure(static_cast<double>(value.As<std::int64_t>())); break;
        case Shape::Kind::Float: RequireFigure(value.As<float>()); break;
        case Shape::Kind::Double: RequireFigure(value.As<double>()); break;
        case Shape::Kind::Struct:
            serial::ForEachField(value, [](const serial::Field& field) { RequireFinite(serial::ValueOf(field)); });
            break;
        case Shape::Kind::Pointer: {
            const Value target = value.shape.As<serial::PointerShape>().Target(value.address);
            // A null pointer holds no number and is accepted here; RequirePlayable refuses empty
            // roster places itself.
            if (target.address) RequireFinite(target);
            break;
        }
        case Shape::Kind::Optional: {
            const Value content = value.shape.As<serial::OptionalShape>().Content(value.address);
            if (content.address) RequireFinite(content);
            break;
        }
        case Shape::Kind::List:
        case Shape::Kind::Array:
        case Shape::Kind::Map: {
            const auto& sequence = value.shape.As<serial::SequenceShape>();
            const std::size_t size = sequence.size(value.address);
            for (std::size_t i = 0; i < size; ++i) RequireFinite(sequence.Item(value.address, i));
            break;
        }
        // Both halves are checked, so a number in the first is held to the same limit as one in
        // the second.
        case Shape::Kind::Pair: {
            const auto& pair = value.shape.As<serial::PairShape>();
            RequireFinite(pair.first(value.address));
            RequireFinite(pair.second(value.address));
            break;
        }
        // Kinds not listed above pass unchecked, so a new numeric kind needs a case of its own.
        default: break;
    }
}

// The names that the result and the box score show, as every text from a server is shown.
void ShowOnly(BasketballTeam& team) {
    const auto clean = [](std::string& text) { text = StringExtensions::Displayable(text, ServerReply::NAME_LENGTH); };
    for (std::string* text : {&team.city, &team.name, &team.coachName}) clean(*text);
    // Dereferences every player without a check, so it may only run after RequirePlayable has
    // refused null ones.
    for (const auto& player : team.ListPlayers) {
        for (std::string* text : {&player->FirstName, &player->name, &player->nickname, &player->OriginCity}) {
            clean(*text);
        }
    }
}

bool IsBetween(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

// The order matters: the null check comes before anything that reads a player, and the general
// size check before the reach of single players.
void RequirePlayable(const BasketballTeam& team) {
    if (team.ListPlayers.size() < static_cast<std::size_t>(BasketballTeam::STARTERS_COUNT)) {
        throw InvalidError("The opponent's team has fewer than five players");
    }
    for (const auto& player : team.ListPlayers) {
        if (!player) throw InvalidError("The opponent's team has an empty place in its roster");
        // Relies on the positions being consecutive numbers from POSITION_PG to POSITION_CENTER.
        if (!IsBetween(player->Position, BasketballPlayer::POSITION_PG, BasketballPlayer::POSITION_CENTER)) {
            throw InvalidError("A player of the opponent's team has no known position");
        }
    }
    // Strategies count from 1, so a 0 is refused, in the secondary ones as well.
    const bool areStrategiesKnown =
        IsBetween(team.MainOffenseStrategy, 1, BasketballTeam::OFFENSE_STRATEGY_COUNT) &&
        IsBetween(team.SecondaryOffenseStrategy, 1, BasketballTeam::OFFENSE_STRATEGY_COUNT) &&
        IsBetween(team.MainDefenseStrategy, 1, BasketballTeam::DEFENSE_STRATEGY_COUNT) &&
        IsBetween(team.SecondaryDefenseStrategy, 1, BasketballTeam::DEFENSE_STRATEGY_COUNT);
    if (!areStrategiesKnown) throw InvalidError("The opponent's team plays a strategy that does not exist");
    using Rotation = BasketballTeam::RotationStrategy;
    for (const Rotation rotation : {team.FirstQuarterRotationStrategy, team.SecondQuarterRotationStrategy,
                                    team.ThirdQuarterRotationStrategy, team.FourthQuarterRotationStrategy}) {
        // Compared as a number, since an enum read from outside can hold a value that has no name.
        // ForceKeepStarters is the upper bound: a rotation added after it is refused until this
        // line changes.
        if (!IsBetween(static_cast<int>(rotation), 0, static_cast<int>(Rotation::ForceKeepStarters))) {
            throw InvalidError("The opponent's team rotates its players in no known way");
        }
    }
    RequireFinite(Value::Of(team));
    for (const auto& player : team.ListPlayers) {
        // A null answer means that all is within reach; otherwise the text names the figure and
        // ends the message.
        if (const char* figure = player->FigureBeyondReach()) {
            throw InvalidError(std::string("A player of the opponent's team has a figure that no player reaches: ") +
                               figure);
        }
    }
}

std::shared_ptr<BasketballTeam> Read(std::string_view teamAsJson, std::string_view ownTeamId) {
    // From here on only the converted copy is used, for the test for an empty text as well as for
    // parsing.
    const std::string text = JsonConverter::WithoutLineBreaks(teamAsJson);
    if (text.find_first_not_of(" \t\r") == std::string::npos || text == "null") return nullptr;
    std::shared_ptr<BasketballTeam> team;
    // Any parsing failure becomes an InvalidError, so callers meet one type for a bad team. The
    // checks below stay outside the try, or their messages would be wrapped a second time.
    try {
        team = JsonConverter::FromJson<std::shared_ptr<BasketballTeam>>(text);
    } catch (const std::exception& error) {
        throw InvalidError(std::string("The opponent's team cannot be read: ") + error.what());
    }
    // The comparison above takes only the exact text "null"; one with blanks around it goes to the
    // parser and may come back as a null pointer.
    if (!team) return nullptr;
    if (team->id == ownTeamId) throw InvalidError("The opponent's team has our own id");
    RequirePlayable(*team);
    // An unknown logo becomes "anchors". For the colour, "FFAA00" becomes "#ffaa00" and "red"
    // becomes "#98a2b6".
    team->logo = RemoteArt::Logo(team->logo);
    team->color = RemoteArt::Color(team->color);
    ShowOnly(*team);
    return team;
}

}  // namespace torvek::RemoteTeam
