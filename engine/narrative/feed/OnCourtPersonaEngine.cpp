/*
 * Decides whether a basketball highlight earns a spoken remark and prepares its text. Every event
 * goes through MaybeRemark with its own trigger, chance and featured player. At most one remark
 * waits at a time: until it is reported as displayed, further highlights are dropped, not queued.
 */
#include "engine/narrative/feed/OnCourtPersonaEngine.h"

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/narrative/RefList.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

using Trigger = PersonaCourtSample::Trigger;

// Each chance is compared with a roll, which must be lower: with 10, a roll of 9 speaks and a roll
// of 10 stays silent.
constexpr int DUNK_CHANCE = 10;
constexpr int THREE_CHANCE = 15;
constexpr int STEAL_CHANCE = 75;
constexpr int BLOCK_CHANCE = 90;
constexpr int AND_ONE_CHANCE = 50;
constexpr int HOT_STREAK_CHANCE = 15;
constexpr int NICKNAME_CHANCE = 10;

// The roll is made only for a player who has a nickname; below 10 the nickname is used, otherwise
// the name.
const std::string& NameOrNickname(const SportsPlayer& player) {
    return !player.nickname.empty() && RandomExtension::RollD100() < NICKNAME_CHANCE ? player.nickname : player.name;
}

}  // namespace

void OnCourtPersonaEngine::OnDunk(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) {
    MaybeRemark(Trigger::DUNK, DUNK_CHANCE, oPlayer, oPlayer, &dPlayer);
}

void OnCourtPersonaEngine::OnThreePointer(const BasketballPlayer& oPlayer) {
    MaybeRemark(Trigger::THREE, THREE_CHANCE, oPlayer, oPlayer, nullptr);
}

// The defender is featured here, as in OnBlock, because the highlight is his; the text can still
// name both players.
void OnCourtPersonaEngine::OnSteal(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) {
    MaybeRemark(Trigger::STEALS, STEAL_CHANCE, dPlayer, oPlayer, &dPlayer);
}

void OnCourtPersonaEngine::OnBlock(const BasketballPlayer& oPlayer, const BasketballPlayer& dPlayer) {
    MaybeRemark(Trigger::BLOCKS, BLOCK_CHANCE, dPlayer, oPlayer, &dPlayer);
}

void OnCourtPersonaEngine::OnAndOne(const BasketballPlayer& oPlayer) {
    MaybeRemark(Trigger::AND_ONE, AND_ONE_CHANCE, oPlayer, oPlayer, nullptr);
}

void OnCourtPersonaEngine::OnHotStreak(const BasketballPlayer& oPlayer) {
    MaybeRemark(Trigger::HOT_STREAK, HOT_STREAK_CHANCE, oPlayer, oPlayer, nullptr);
}

void OnCourtPersonaEngine::MaybeRemark(Trigger trigger, int chance, const BasketballPlayer& featured,
                                       const BasketballPlayer& oPlayer, const BasketballPlayer* dPlayer) {
    // A waiting remark ends the call before any roll is made.
    if (!textToDisplay.empty() || RandomExtension::RollD100() >= chance) return;

    const PersonaCourtSample* line = ListExtensions::Sample(ListExtensions::Where(
        RefList<PersonaCourtSample>(personaData.ListSamples),
        [trigger](const PersonaCourtSample* sample) { return sample->SampleTrigger == trigger; }));
    // With no sample for this trigger the call leaves both text and featured player as they were,
    // so a later highlight can still speak.
    if (!line) return;

    // Three-pointers, and-ones and hot streaks bring no defender. The token is then filled with
    // empty markup, so a template that mentions it does not show the bare token.
    const bool namesDefender = dPlayer && !dPlayer->name.empty();
    textToDisplay =
        Tokens()
            .Add(OFFENSIVE_PLAYER_TOKEN, StringExtensions::bold(NameOrNickname(oPlayer)))
            .Add(DEFENSIVE_PLAYER_TOKEN, namesDefender ? StringExtensions::bold(dPlayer->name) : MarkupText())
            .Fill(line->Text);
    // Set together with the text, so the two describe the same remark.
    featuredPlayerId = featured.id;
}

}  // namespace torvek
