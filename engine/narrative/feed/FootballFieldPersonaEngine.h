/*
 * Declares the play-by-play commentator for football. Event methods write templates and values
 * into a small ring of Line objects, and GetMessageToDisplay turns the ring into text on demand.
 * The ring and its counter are the only state that changes after Init, and Clear starts afresh by
 * resetting the counter alone.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/football/IFootballOnFieldPersonaEngine.h"
#include "engine/narrative/feed/OnFieldData.h"

namespace torvek {

// Football's play-by-play: the five newest lines. It hears every play of every simulated game and is seldom read, so a
// line is kept as its template and values, and filled only when it is shown.
class FootballFieldPersonaEngine final : public IFootballOnFieldPersonaEngine {
public:
    // These names must match the tokens written in the templates, so renaming one means changing
    // the data too.
    static constexpr std::string_view PLAYER_TOKEN = "PLAYER";
    static constexpr std::string_view QB_TOKEN = "QUARTERBACK";
    static constexpr std::string_view RECEIVER_TOKEN = "RECEIVER";  // a runner too
    static constexpr std::string_view DEFENDER_TOKEN = "DEFENDER";
    static constexpr std::string_view SACKERS_TOKEN = "SACKERS";
    static constexpr std::string_view OFFENSE_TOKEN = "OFFENSE";  // the name of the call
    static constexpr std::string_view DEFENSE_TOKEN = "DEFENSE";
    // The main distance of a line: yards passed, yards run or the distance to the goal, depending
    // on the event.
    static constexpr std::string_view YDS_TOKEN = "YARDS";
    // Used only when a pass is followed by a run, where YARDS already holds the length of the
    // pass.
    static constexpr std::string_view YDS_RUSH_TOKEN = "RUSHYARDS";
    static constexpr std::string_view TEAM_TOKEN = "TEAM";
    static constexpr std::string_view BONUS_TOKEN = "BONUS";

    void Init() override;

    void onTurnChange(const FootballTeam& currentOffenseTeam) override;
    void onPunt(int distanceToGoal) override;
    void onFieldGoal(Player kicker, bool success, int distanceToGoal) override;
    void onSack(Player quarterback, std::span<FootballPlayer* const> listSackingPlayers) override;
    void onPassFailed(Player quarterback, Call offense, Call defense) override;
    void onPassSuccessful(Player quarterback, Player receiver, int yardsForPass, Call offense, Call defense) override;
    void onPassAndRush(Player quarterback, Player receiver, int yardsForPass, int yardsRush, Call offense,
                       Call defense) override;
    void onInterception(Player quarterback, Player defender) override;
    void onReceptionFailed(Player quarterback, Player receiver, Call offense, Call defense) override;
    void onRushFailed(Player quarterback, Player rusher, int yardsRush, Call offense, Call defense) override;
    void onRunningPlay(Player quarterback, Player rusher, int yardsRush, Call offense, Call defense) override;
    void onTouchdown(const FootballTeam& currentOffenseTeam) override;
    void onTurnover(const FootballTeam& currentOffenseTeam) override;
    void OnTrainingBonusEarned(Player player, int bonus) override;
    void onFumble(Player quarterback, Player defender) override;
    void OnPlayCountered() override;

    std::string GetMessageToDisplay() const override;
    // The slots keep their old contents, but with the counter at zero none is shown, and the next
    // line goes into slot 0.
    void Clear() override { linesSaid = 0; }

    // Filled by Init and only read by the events afterwards.
    OnFieldData onFieldData;

private:
    static constexpr std::size_t KEPT_LINES = 5;

    // Its texts keep their memory from one use to the next.
    struct Line {
        Line& With(std::string_view token, std::string_view value);
        // The temporary string from to_string lives until the call ends, by which time the other
        // overload has copied it.
        Line& With(std::string_view token, int value) { return With(token, std::to_string(value)); }
        Line& WithPlay(Player quarterback, Player ballCarrier, Call offense, Call defense);
        std::string Filled() const;

        std::string text;
        // Six is the most any event attaches, reached by onPassAndRush. Only the first valueCount
        // pairs belong to the current text.
        std::array<std::pair<std::string_view, std::string>, 6> values;
        std::size_t valueCount = 0;
    };

    Line& Say(const OnFieldData::Samples& samples);
    // Returns true if a praise line was added, which callers use to avoid praising a second player
    // for the same play.
    bool MayPraise(Player player);

    std::array<Line, KEPT_LINES> listMessages;  // a ring
    // Counts every line since the last Clear and is not capped at five; the remainder by
    // KEPT_LINES gives the slot.
    std::size_t linesSaid = 0;
};

}  // namespace torvek
