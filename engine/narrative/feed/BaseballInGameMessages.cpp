/*
 * Picks the line to show after a home run or a strikeout and fills in the names, clubs and score.
 * ShouldShowMessage checks the inning, lets a dice roll decide whether the play gets a line,
 * filters the lines by their triggers and passes one of them to ReplaceContent. The two Fields
 * methods name the members for the serializer, so the lines and both probabilities can come from
 * data.
 */
#include "engine/narrative/feed/BaseballInGameMessages.h"

#include <algorithm>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {

using Trigger = BaseballInGameMessage::MessageTrigger;

void BaseballInGameMessage::Fields(serial::Visitor& field) {
    field("ListTriggers", ListTriggers);
    field("Content", Content);
}

bool BaseballInGameMessage::HasTrigger(MessageTrigger trigger) const {
    return std::ranges::find(ListTriggers, trigger) != ListTriggers.end();
}

void BaseballInGameMessages::Fields(serial::Visitor& field) {
    field("ProbabilityForHomerunMessage", ProbabilityForHomerunMessage);
    field("ProbabilityForStrikeoutMessage", ProbabilityForStrikeoutMessage);
    field("ListMessages", ListMessages);
}

std::string BaseballInGameMessages::ShouldShowMessage(const BaseballGame& game) const {
    const bool isBetweenOpeningAndClose =
        game.currentInning >= FIRST_INNING_WITH_MESSAGES && game.currentInning <= LAST_INNING_WITH_MESSAGES;
    // Innings 2 to 8 count, both ends included. The player checks have to come before lastBatter
    // and lastPitcher are used below.
    if (game.IsFinished || !isBetweenOpeningAndClose || !game.lastBatter || !game.lastPitcher) return {};

    Trigger play = Trigger::HOMERUN;
    const BaseballPlayer* featured = game.lastBatter.get();
    // The dice are rolled only once the play fits. The roll has to be below the setting: at 50, a
    // 49 shows a line and a 50 does not.
    if (game.IsLastHitHomerun() && RandomExtension::RollD100() < ProbabilityForHomerunMessage) {
        play = Trigger::HOMERUN;
    } else if (game.IsLastHitOfType(GameHit::STRIKEOUT) &&
               RandomExtension::RollD100() < ProbabilityForStrikeoutMessage) {
        play = Trigger::STRIKEOUT;
        // After a strikeout the pitcher is the one praised, so his level decides between rookie
        // and star lines.
        featured = game.lastPitcher.get();
    } else {
        return {};
    }

    // A rookie is never hailed as a star, and a veteran never welcomed to the league.
    const Trigger unfitting =
        featured->playerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE ? Trigger::ALL_STAR : Trigger::ROOKIE;
    // For a rookie pitcher's strikeout, a line with STRIKEOUT and ROOKIE passes, one with
    // STRIKEOUT alone passes too, and one that adds ALL_STAR is left out.
    const auto candidates = ListExtensions::Where(ListMessages, [&](const BaseballInGameMessage& message) {
        return message.HasTrigger(play) && !message.HasTrigger(unfitting);
    });
    if (candidates.empty()) return {};
    return ReplaceContent(game, ListExtensions::Sample(candidates).Content);
}

// Can be called without ShouldShowMessage, so it checks each part of the game itself; a token
// whose source is null is simply not added.
std::string BaseballInGameMessages::ReplaceContent(const BaseballGame& game, const std::string& content) {
    Tokens tokens;
    if (game.lastBatter) {
        const MarkupText batter = StringExtensions::bold(game.lastBatter->name);
        // The gender words describe the batter, even in a line that praises the pitcher.
        tokens.Add("PLAYER", batter).Add("BATTER", batter).AddGenderWords(*game.lastBatter);
    }
    if (game.lastPitcher) tokens.Add("PITCHER", StringExtensions::bold(game.lastPitcher->name));
    if (game.VisitorTeam) tokens.Add("TEAM2", game.VisitorTeam->getTeamCompleteName(true));
    if (game.HomeTeam) tokens.Add("TEAM", game.HomeTeam->getTeamCompleteName(true));
    // The home score comes first, in step with TEAM for the home club and TEAM2 for the visitors.
    tokens.Add("SCORE", StringExtensions::format("{0}-{1}", game.HomeTeamScore, game.VisitorTeamScore));
    return StringExtensions::UcFirst(tokens.Expand(content));
}

}  // namespace torvek
