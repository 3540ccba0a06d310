/*
 * Gives the shared inbox a football style, fixed at construction, that the base's mails consult
 * when sent.
 */
#include "engine/narrative/inbox/FootballPostmanEngine.h"

namespace torvek {
namespace {

constexpr InboxStyle FOOTBALL_STYLE = {
    .isNicknameNews = true,
    .isTradeDeadlineNews = true,
    .fillsTradeDeadlineSender = false,
};

}  // namespace

FootballPostmanEngine::FootballPostmanEngine() : BasePostmanEngine(FOOTBALL_STYLE) {}

}  // namespace torvek
