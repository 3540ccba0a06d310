/*
 * Answers each call of the football commentator with nothing and keeps no state, so a game can be
 * played without commentary. UseFootball installs it as the default when a test has set no factory
 * of its own, and that factory makes a new object on each call.
 */
#pragma once

#include "engine/football/IFootballOnFieldPersonaEngine.h"

namespace torvek::test {

// A football commentator who says nothing. Override what a test listens for.
class SilentFieldPersona : public IFootballOnFieldPersonaEngine {
public:
    void Init() override {}
    void onTurnChange(const FootballTeam&) override {}
    void onPunt(int) override {}
    void onFieldGoal(Player, bool, int) override {}
    void onSack(Player, std::span<FootballPlayer* const>) override {}
    void onPassFailed(Player, Call, Call) override {}
    void onPassSuccessful(Player, Player, int, Call, Call) override {}
    void onPassAndRush(Player, Player, int, int, Call, Call) override {}
    void onInterception(Player, Player) override {}
    void onReceptionFailed(Player, Player, Call, Call) override {}
    void onRushFailed(Player, Player, int, Call, Call) override {}
    void onRunningPlay(Player, Player, int, Call, Call) override {}
    void onTouchdown(const FootballTeam&) override {}
    void onTurnover(const FootballTeam&) override {}
    void OnTrainingBonusEarned(Player, int) override {}
    void onFumble(Player, Player) override {}
    void OnPlayCountered() override {}
    // Stays empty after any event, since no handler records one; a test that overrides a handler
    // to queue text must override this as well to show it.
    std::string GetMessageToDisplay() const override { return {}; }
    void Clear() override {}
};

}  // namespace torvek::test
