/*
 * Keeps a running commentary on a football game. Each event draws a random template with Say,
 * which claims the next slot of a five-line ring, and then attaches the values that belong to the
 * play. Some plays may add a second line that praises a player who stood out. Nothing is filled in
 * until GetMessageToDisplay walks the ring from oldest to newest. Init has to load the templates
 * before the first event, since every event draws from them.
 */
#include "engine/narrative/feed/FootballFieldPersonaEngine.h"

#include <algorithm>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {
namespace {

// The score must be above this: 70 earns no praise, 71 can.
constexpr int STANDOUT_ABOVE_SCORE = 70;
// A roll from 0 to 9 praises the player; 10 or more does not.
constexpr int PRAISE_BELOW_ROLL = 10;

// Returns a reference into the loaded data, so no text is copied until the caller assigns or
// appends it. The list needs at least one sample, as at() rejects any index into an empty one.
const std::string& DrawText(const OnFieldData::Samples& samples) {
    return samples.at(RandomExtension::NextInt(static_cast<int>(samples.size()) - 1)).message;
}

}  // namespace

void FootballFieldPersonaEngine::Init() {
    onFieldData = JsonConverter::FromResFile<OnFieldData>("Data/field_persona");
}

void FootballFieldPersonaEngine::onTurnChange(const FootballTeam& currentOffenseTeam) {
    Say(onFieldData.listTurnChangeMessages).With(TEAM_TOKEN, currentOffenseTeam.city);
}

void FootballFieldPersonaEngine::onPunt(int distanceToGoal) {
    Say(onFieldData.listPuntMessages).With(YDS_TOKEN, distanceToGoal);
}

// The line is built from two draws: the attempt, then its outcome. The second text is appended to
// the template before anything is filled, so its tokens are replaced from the same values. The
// reference to the line stays good because no other Say happens in between.
void FootballFieldPersonaEngine::onFieldGoal(Player kicker, bool success, int distanceToGoal) {
    Line& line = Say(onFieldData.listFieldGoalMessages).With(PLAYER_TOKEN, kicker.name).With(YDS_TOKEN, distanceToGoal);
    line.text += ' ';
    line.text += DrawText(success ? onFieldData.listFieldGoalSuccessMessages : onFieldData.listFieldGoalFailMessages);
}

// Names are joined before the line is said, so three sackers read as "A and B and C" under a
// single token.
void FootballFieldPersonaEngine::onSack(Player quarterback, std::span<FootballPlayer* const> listSackingPlayers) {
    std::string names;
    for (const FootballPlayer* sacker : listSackingPlayers) names += (names.empty() ? "" : " and ") + sacker->name;
    Say(onFieldData.listSackMessages).With(QB_TOKEN, quarterback.name).With(SACKERS_TOKEN, names);
    // Stops at the first sacker who is praised, so one sack adds at most two lines to the ring
    // however many players shared it.
    for (const FootballPlayer* sacker : listSackingPlayers) {
        if (MayPraise(*sacker)) break;
    }
}

// The two calls are left unnamed because this line offers only the quarterback to its template.
void FootballFieldPersonaEngine::onPassFailed(Player quarterback, Call, Call) {
    Say(onFieldData.listPassFailedMessages).With(QB_TOKEN, quarterback.name);
}

void FootballFieldPersonaEngine::onPassSuccessful(Player quarterback, Player receiver, int yardsForPass, Call offense,
                                                  Call defense) {
    Say(onFieldData.listPassSuccessfulMessages)
        .WithPlay(quarterback, receiver, offense, defense)
        .With(YDS_TOKEN, yardsForPass);
    // The receiver gets a chance only if the quarterback was not praised, which keeps a pass to at
    // most two lines.
    if (!MayPraise(quarterback)) MayPraise(receiver);
}

// The fullest line of all: four values from WithPlay and two distances make six, exactly the room
// a Line has. Another value here needs a larger array.
void FootballFieldPersonaEngine::onPassAndRush(Player quarterback, Player receiver, int yardsForPass, int yardsRush,
                                               Call offense, Call defense) {
    Say(onFieldData.listPassAndRushMessages)
        .WithPlay(quarterback, receiver, offense, defense)
        .With(YDS_TOKEN, yardsForPass)
        .With(YDS_RUSH_TOKEN, yardsRush);
    if (!MayPraise(quarterback)) MayPraise(receiver);
}

void FootballFieldPersonaEngine::onInterception(Player quarterback, Player defender) {
    Say(onFieldData.listInterceptionMessages).With(QB_TOKEN, quarterback.name).With(DEFENDER_TOKEN, defender.name);
}

void FootballFieldPersonaEngine::onReceptionFailed(Player quarterback, Player receiver, Call offense, Call defense) {
    Say(onFieldData.listReceptionFailedMessages).WithPlay(quarterback, receiver, offense, defense);
}

void FootballFieldPersonaEngine::onRushFailed(Player quarterback, Player rusher, int yardsRush, Call offense,
                                              Call defense) {
    Say(onFieldData.listRushFailedMessages).WithPlay(quarterback, rusher, offense, defense).With(YDS_TOKEN, yardsRush);
}

void FootballFieldPersonaEngine::onRunningPlay(Player quarterback, Player rusher, int yardsRush, Call offense,
                                               Call defense) {
    // Players are compared by id, not by name, so a namesake of the quarterback is still treated
    // as a separate runner.
    const bool hasKeptIt = rusher.id == quarterback.id;
    Say(hasKeptIt ? onFieldData.listRunningQbPlaysMessages : onFieldData.listRunningPlaysMessages)
        .WithPlay(quarterback, rusher, offense, defense)
        .With(YDS_TOKEN, yardsRush);
}

void FootballFieldPersonaEngine::onTouchdown(const FootballTeam& currentOffenseTeam) {
    Say(onFieldData.listTouchdownMessages).With(TEAM_TOKEN, currentOffenseTeam.city);
}

void FootballFieldPersonaEngine::onTurnover(const FootballTeam& currentOffenseTeam) {
    Say(onFieldData.listTurnoverMessages).With(TEAM_TOKEN, currentOffenseTeam.city);
}

void FootballFieldPersonaEngine::OnTrainingBonusEarned(Player player, int bonus) {
    Say(onFieldData.listTrainingPointsMessages).With(PLAYER_TOKEN, player.name).With(BONUS_TOKEN, bonus);
}

void FootballFieldPersonaEngine::onFumble(Player quarterback, Player defender) {
    Say(onFieldData.listFumbleMessages).With(QB_TOKEN, quarterback.name).With(DEFENDER_TOKEN, defender.name);
}

void FootballFieldPersonaEngine::OnPlayCountered() {
    Say(onFieldData.listCounteredPlayMessages);
}

// Rebuilds the text on every call and changes nothing, so it can be called repeatedly. Before the
// first line, or just after Clear, it returns an empty string.
std::string FootballFieldPersonaEngine::GetMessageToDisplay() const {
    std::string text;
    const std::size_t oldest = linesSaid - std::min(linesSaid, KEPT_LINES);
    for (std::size_t line = oldest; line < linesSaid; ++line) {
        // The separator goes before every line but the first, so none trails at the end.
        if (line > oldest) text += ". \n";
        text += listMessages[line % KEPT_LINES].Filled();
    }
    return text;
}

// Overwrites the oldest slot once the ring is full: with linesSaid at 5, the new line lands in
// slot 0. The returned reference is for attaching values at once, before later lines reuse the
// slot.
FootballFieldPersonaEngine::Line& FootballFieldPersonaEngine::Say(const OnFieldData::Samples& samples) {
    Line& line = listMessages[linesSaid % KEPT_LINES];
    line.text = DrawText(samples);
    // Forgets the previous line's values without erasing them; With then overwrites them from the
    // start, and Filled reads only the counted ones.
    line.valueCount = 0;
    ++linesSaid;
    return line;
}

bool FootballFieldPersonaEngine::MayPraise(Player player) {
    // The score is tested first, so a roll is made only for players who stood out.
    if (player.lastGameScore <= STANDOUT_ABOVE_SCORE || RandomExtension::RollD100() >= PRAISE_BELOW_ROLL) return false;
    Say(onFieldData.listSuccessMessages).With(PLAYER_TOKEN, player.name);
    return true;
}

// Adds one value and returns the line for chaining. The token is kept as a view, so it must
// outlive the line, as the class constants do; the value is copied, so a temporary or a local
// string will do.
FootballFieldPersonaEngine::Line& FootballFieldPersonaEngine::Line::With(std::string_view token,
                                                                         std::string_view value) {
    // at() throws when a seventh value is added, instead of writing past the array.
    auto& entry = values.at(valueCount++);
    entry.first = token;
    entry.second = value;
    return *this;
}

FootballFieldPersonaEngine::Line& FootballFieldPersonaEngine::Line::WithPlay(Player quarterback, Player ballCarrier,
                                                                             Call offense, Call defense) {
    With(QB_TOKEN, quarterback.name).With(RECEIVER_TOKEN, ballCarrier.name);
    return With(OFFENSE_TOKEN, offense.name).With(DEFENSE_TOKEN, defense.name);
}

// Only the first valueCount entries are used, because those behind them may be left from an
// earlier line in this slot.
std::string FootballFieldPersonaEngine::Line::Filled() const {
    Tokens tokens;
    for (const auto& [token, value] : std::span(values).first(valueCount)) tokens.Add(token, value);
    return tokens.Fill(text);
}

}  // namespace torvek
