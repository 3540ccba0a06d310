#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

class BaseballGame;

// A short line shown during a baseball game, after a home run or a strikeout.
struct BaseballInGameMessage {
    enum class MessageTrigger : int { STRIKEOUT = 0, HOMERUN = 1, ROOKIE = 2, ALL_STAR = 3 };

    void Fields(serial::Visitor& field);
    bool HasTrigger(MessageTrigger trigger) const;

    std::vector<MessageTrigger> ListTriggers;
    std::string Content;
};

// The lines, and how often a play brings one up.
struct BaseballInGameMessages {
    static constexpr char RESOURCE[] = "Data/BaseballInGameMessages";
    static constexpr int FIRST_INNING_WITH_MESSAGES = 2;
    static constexpr int LAST_INNING_WITH_MESSAGES = 8;

    void Fields(serial::Visitor& field);

    // The line to show after the game's last play, or an empty text when there is none.
    std::string ShouldShowMessage(const BaseballGame& game) const;
    static std::string ReplaceContent(const BaseballGame& game, const std::string& content);

    int ProbabilityForHomerunMessage = 50;
    int ProbabilityForStrikeoutMessage = 10;
    std::vector<BaseballInGameMessage> ListMessages;
};

}  // namespace torvek
