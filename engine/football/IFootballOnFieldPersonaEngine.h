/*
 * Declares the callbacks through which a football game tells a commentator what happens on the
 * field, and the text that can be read back for display. The callbacks return nothing, and teams,
 * strategies and single players arrive as const references. GetMessageToDisplay is const, so
 * asking for the text is kept apart from reporting a play.
 */
#pragma once

#include <span>
#include <string>

namespace torvek {

// Declared only by name, which is enough for references and pointers; code that looks inside them
// must include their headers.
class FootballGameStrategy;
class FootballPlayer;
class FootballTeam;

// The play-by-play commentator. A game only reports to it and reads nothing back.
class IFootballOnFieldPersonaEngine {
public:
    using Player = const FootballPlayer&;
    using Call = const FootballGameStrategy&;

    // Lets an engine be destroyed through a pointer to this interface.
    virtual ~IFootballOnFieldPersonaEngine() = default;

    virtual void Init() = 0;

    virtual void onTurnChange(const FootballTeam& currentOffenseTeam) = 0;
    virtual void onPunt(int distanceToGoal) = 0;  // what the receiving team has to go
    virtual void onFieldGoal(Player kicker, bool success, int distanceToGoal) = 0;
    // The span does not own its list, so an implementation that needs the sacking players later
    // must copy the pointers. They are pointers to players that are not const, unlike the
    // references elsewhere.
    virtual void onSack(Player quarterback, std::span<FootballPlayer* const> listSackingPlayers) = 0;
    virtual void onPassFailed(Player quarterback, Call offenseStrategy, Call defenseStrategy) = 0;
    virtual void onPassSuccessful(Player quarterback, Player receiver, int yardsForPass, Call offenseStrategy,
                                  Call defenseStrategy) = 0;
    virtual void onPassAndRush(Player quarterback, Player receiver, int yardsForPass, int yardsRush,
                               Call offenseStrategy, Call defenseStrategy) = 0;
    virtual void onInterception(Player quarterback, Player defender) = 0;
    virtual void onReceptionFailed(Player quarterback, Player receiver, Call offenseStrategy, Call defenseStrategy) = 0;
    virtual void onRushFailed(Player quarterback, Player rusher, int yardsRush, Call offenseStrategy,
                              Call defenseStrategy) = 0;
    virtual void onRunningPlay(Player quarterback, Player rusher, int yardsRush, Call offenseStrategy,
                               Call defenseStrategy) = 0;
    virtual void onTouchdown(const FootballTeam& currentOffenseTeam) = 0;
    virtual void onTurnover(const FootballTeam& currentOffenseTeam) = 0;
    virtual void OnTrainingBonusEarned(Player player, int bonus) = 0;
    virtual void onFumble(Player quarterback, Player defender) = 0;
    virtual void OnPlayCountered() = 0;

    // The newest lines, oldest first.
    virtual std::string GetMessageToDisplay() const = 0;
    virtual void Clear() = 0;
};

}  // namespace torvek
