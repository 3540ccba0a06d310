/*
 * Runs a story told by mail over many seasons, between the coach's club and a rival club. Progress
 * is kept in the PlayerProfile, such as the chapter and the ids of the last mails sent. Each day
 * sends the mails that are due and may react to a game against the rival, and each season's end
 * decides on the next chapter. Init has to run first, since the mails are looked up in the data it
 * loads. A Rivalry bundles the profile, both clubs and the postman for the private steps.
 */
#include "engine/narrative/story/BaseNeverendingEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// The numbers count up from 1, so THREE_CUPS is 5 and VOSKAR_STAYS is 7. They are compared by size
// and matched with the chapter of each mail in the data, so a chapter inserted in the middle would
// shift the later ones.
enum Chapter { FIRST_SEASON = 1, NO_CUP_YET, ONE_CUP, TWO_CUPS, THREE_CUPS, VOSKAR_ARRIVES, VOSKAR_STAYS };
static_assert(VOSKAR_ARRIVES == BaseNeverendingEngine::VOSKAR_CHAPTER);

constexpr int STAR_AGE = 38;
constexpr int STAR_CONTRACT_YEARS = 8;
constexpr int REINFORCEMENT_CONTRACT_YEARS = 5;
constexpr int REINFORCEMENT_MONEY = 10;
constexpr int REINFORCEMENT_MONEY_LIMIT = 300;
constexpr int CHANCE_OF_MONEY = 25;
constexpr int CHANCE_OF_TAUNT = 20;
constexpr int CHANCE_OF_SECRET = 10;

using Mails = std::vector<NeverendingPlotMessage>;

// Wants the exact day and chapter, so a mail whose day is passed over is not caught up on a later
// one. The id must exceed the last one sent, which keeps a repeated call for the same day from
// sending the mail twice.
const NeverendingPlotMessage* FindDue(const Mails& mails, int chapter, int day, int lastSentId) {
    const auto due = std::ranges::find_if(mails, [&](const NeverendingPlotMessage& mail) {
        return mail.day == day && mail.chapter == chapter && mail.id > lastSentId;
    });
    return due == mails.end() ? nullptr : &*due;
}

// Returns null on an empty list, so that callers can go on without the mail. The pointer leads
// into the list itself and must not outlive it.
const NeverendingPlotMessage* FirstOf(const Mails& mails) {
    if (!mails.empty()) return &mails.front();
    Log::Write(Log::Kind::Error, "A mail of the story is missing");
    return nullptr;
}

// An unpaid copy, of the same gender as the club's other players.
std::shared_ptr<SportsPlayer> Recruit(const std::shared_ptr<SportsPlayer>& legend, const SportsTeam& team, int years) {
    auto recruit = serial::DeepCopy(legend);
    recruit->GenerateNewId();
    recruit->currentContract = std::make_shared<SportsContract>(years, 0, false, false);
    if (const auto teammate = ListExtensions::FirstOrDefault(team.Roster())) recruit->Gender = teammate->Gender;
    return recruit;
}

// Draws from the secrets still locked, so no number is added twice. Once all are unlocked it does
// nothing.
void UnlockSecret(PlayerProfile& player) {
    std::vector<int> locked;
    for (int secret = 0; secret < BaseNeverendingEngine::VOSKAR_SECRETS_COUNT; ++secret) {
        if (!ListExtensions::Contains(player.ListUnlockedSecrets, secret)) locked.push_back(secret);
    }
    if (!locked.empty()) player.ListUnlockedSecrets.push_back(ListExtensions::Sample(locked));
}

}  // namespace

// The two clubs, and the means to write about them.
struct BaseNeverendingEngine::Rivalry {
    // TEAM and CITY mean the rival club here, whereas sendPlotMessages uses TEAM for the coach's
    // own.
    Tokens replaceRivalGrammar() const {
        Tokens tokens;
        tokens.Add("COACH", team.coachName).Add("RIVAL", rival.coachName);
        return tokens.Add("TEAM", rival.name).Add("CITY", rival.city);
    }

    template <class Mail>
    void Send(const Mail& mail, const std::string& sender, Tokens tokens) const {
        postman.SendGenericMessage(sender, mail.subject, {mail.message, std::move(tokens)}, PostmanTags::RIVALRY_TAG,
                                   false);
    }

    template <class Mail>
    void SendFromRival(const Mail& mail) const {
        Send(mail, rival.coachName, replaceRivalGrammar());
    }

    // Never takes money from the rival: 120 against 90 gives a bonus of 30, and 90 against 120 a
    // bonus of 0.
    void MatchBudgets() const { rival.addMoneyBonus(std::max(0.0, team.teamMoney - rival.teamMoney)); }

    // These are references, so a Rivalry must not outlive the call that built it, and even a const
    // one can change the clubs and the profile.
    PlayerProfile& player;
    SportsTeam& team;
    SportsTeam& rival;
    IPostmanEngine& postman;
};

BaseNeverendingEngine::BaseNeverendingEngine(std::string antagonistName, std::string starName)
    : antagonistName(std::move(antagonistName)), starName(std::move(starName)) {}

void BaseNeverendingEngine::Init() {
    neverendingData = JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE);
}

bool BaseNeverendingEngine::hasStartedVoskarChapter(const PlayerProfile& player) {
    return player.CurrentChapter >= VOSKAR_CHAPTER;
}

void BaseNeverendingEngine::disableRivalry(PlayerProfile& player, SportsTeam& rivalTeam) {
    player.isVoskarDisabled = true;
    rivalTeam.coachName = "Vevarud";
}

void BaseNeverendingEngine::createNewRival(PlayerProfile& player, SportsTeam& team, SportsTeam& rivalTeam,
                                           IPostmanEngine& postmanEngine) {
    team.createNewRival(rivalTeam.id);
    rivalTeam.createNewRival(team.id);
    if (const auto* mail = FirstOf(neverendingData.listRivalMessages)) {
        Rivalry{player, team, rivalTeam, postmanEngine}.SendFromRival(*mail);
    }
}

// The plot goes on without a rival; everything after it needs one. The return value says whether
// today's plot mail offers a reward.
bool BaseNeverendingEngine::onSeasonDayPassed(PlayerProfile& player, SportsTeam& team, SportsTeam* rivalTeam, int day,
                                              bool isPlayoffs, IPostmanEngine& postmanEngine) {
    const bool offersReward = sendPlotMessages(player, team, day, postmanEngine);
    if (!rivalTeam) return offersReward;

    const Rivalry rivalry{player, team, *rivalTeam, postmanEngine};
    // Sent before the chapter can change, so on the day of the switch this mail is still chosen
    // for THREE_CUPS and signed by the old coach.
    sendRivalMessageForDay(rivalry, day);
    if (day == GameConsts::VOSKAR_DAY && player.CurrentChapter == THREE_CUPS) {
        startVoskarChapter(rivalry);
    } else if (hasStartedVoskarChapter(player)) {
        // The result is taken, not read, so that an idle day does not count the same game again.
        const auto hasCoachWon = std::exchange(team.HasRecentlyWonAgainstRival, std::nullopt);
        if (hasCoachWon.has_value()) onRivalryGamePlayed(rivalry, *hasCoachWon, isPlayoffs);
    }
    return offersReward;
}

bool BaseNeverendingEngine::sendPlotMessages(PlayerProfile& player, const SportsTeam& team, int day,
                                             IPostmanEngine& postmanEngine) const {
    const auto* mail =
        FindDue(neverendingData.listHiddenPlotMessages, player.CurrentChapter, day, player.LastSentPlotMessageId);
    if (!mail) return false;
    const TextTemplate text(mail->message, Tokens().Add("COACH", team.coachName).Add("TEAM", team.teamCompleteName()));
    postmanEngine.SendGenericMessage(mail->sender, mail->subject, text, PostmanTags::PLOT_TAG, false);
    player.LastSentPlotMessageId = mail->id;
    return mail->offersReward;
}

void BaseNeverendingEngine::sendRivalMessageForDay(const Rivalry& rivalry, int day) const {
    PlayerProfile& player = rivalry.player;
    const auto* mail =
        FindDue(neverendingData.listRivalMessages, player.CurrentChapter, day, player.LastSentRivalMessageId);
    if (!mail) return;
    const auto bestPlayer = rivalry.rival.getBestPlayer();
    rivalry.Send(*mail, rivalry.rival.coachName,
                 rivalry.replaceRivalGrammar().Add("PLAYER", bestPlayer ? bestPlayer->name : ""));
    player.LastSentRivalMessageId = mail->id;
}

void BaseNeverendingEngine::startVoskarChapter(const Rivalry& rivalry) const {
    rivalry.player.StartNewChapter(VOSKAR_ARRIVES);
    // Renamed before the mail below, whose RIVAL token reads coachName.
    rivalry.rival.coachName = antagonistName;

    const auto quality = [this](const auto& legend) { return StarQuality(*legend); };
    // The star is copied from the legend with the highest StarQuality; if there is none, the
    // chapter begins without a star.
    if (const auto best = ListExtensions::MaxByOrDefault(Legends(), quality)) {
        const auto star = Recruit(best, rivalry.rival, STAR_CONTRACT_YEARS);
        star->age = STAR_AGE;
        star->name = star->uniqueId = starName;
        rivalry.rival.addNewPlayer(star, false);
    }
    rivalry.MatchBudgets();

    if (const auto* mail = FirstOf(neverendingData.listVoskarArrivalMessages)) {
        rivalry.Send(*mail, mail->sender, rivalry.replaceRivalGrammar());
    }
}

void BaseNeverendingEngine::onRivalryGamePlayed(const Rivalry& rivalry, bool hasCoachWon, bool isPlayoffs) const {
    PlayerProfile& player = rivalry.player;
    if (player.isVoskarDisabled || player.isVoskarBeaten) return;

    // A win passes -1, even in the playoffs; a loss passes 1, or 3 in the playoffs.
    const int reputation = hasCoachWon ? -1 : isPlayoffs ? 3 : 1;
    const bool hasLevelledUp = player.OnVoskarGamePlayed(reputation, !hasCoachWon, isPlayoffs);
    if (hasLevelledUp) Reinforce(rivalry.rival);

    // One roll serves both cases, since a game is either won or lost. A 15 brings a taunt after a
    // loss but no secret after a win.
    const int roll = RandomExtension::RollD100();
    if (hasCoachWon && roll < CHANCE_OF_SECRET) UnlockSecret(player);
    if (!hasCoachWon && roll < CHANCE_OF_TAUNT) SendTaunt(rivalry);
}

void BaseNeverendingEngine::Reinforce(SportsTeam& rivalTeam) const {
    // A roll of 12 with 295 in the budget brings a bonus of 10. With 300 or more, or a roll of 25
    // or above, the club looks for a player instead.
    if (RandomExtension::RollD100() < CHANCE_OF_MONEY && rivalTeam.teamMoney < REINFORCEMENT_MONEY_LIMIT) {
        return rivalTeam.addMoneyBonus(REINFORCEMENT_MONEY);
    }
    const PlayerList roster = rivalTeam.Roster();
    const PlayerList candidates = ListExtensions::Where(Legends(), [&](const auto& legend) {
        return std::ranges::find(roster, legend->uniqueId, &SportsPlayer::uniqueId) == roster.end();
    });
    if (const auto legend = ListExtensions::Sample(candidates)) {
        rivalTeam.addNewPlayer(Recruit(legend, rivalTeam, REINFORCEMENT_CONTRACT_YEARS), false);
    }
}

void BaseNeverendingEngine::SendTaunt(const Rivalry& rivalry) const {
    PlayerProfile& player = rivalry.player;
    // Sends the first taunt in data order that is new and fits, at most one per call. With a
    // reputation of 4 and a level of 2, a taunt marked 3 and 2 passes, while one marked 4 and 2 is
    // held back.
    for (const NeverendingTauntMessage& taunt : neverendingData.listVoskarTauntMessages) {
        if (ListExtensions::Contains(player.listReceivedVoskarMessages, taunt.id)) continue;
        if (taunt.reputation >= player.voskarReputation || taunt.level > player.voskarLevel) continue;
        rivalry.SendFromRival(taunt);
        player.listReceivedVoskarMessages.push_back(taunt.id);
        return;
    }
}

void BaseNeverendingEngine::onSeasonFinished(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam* rivalTeam,
                                             bool hasWonCup, IPostmanEngine& postmanEngine) {
    // Kept from before the changes below, so the later tests see the chapter in which the season
    // was played. With a rival, a first season that brings the cup and the Ulvik award goes
    // through ONE_CUP to TWO_CUPS and pays both bonuses.
    const int chapter = player.CurrentChapter;
    if (chapter >= THREE_CUPS) {
        if (!rivalTeam || player.isVoskarDisabled) return;
        return onSeasonFinishedForVoskar({player, coachTeam, *rivalTeam, postmanEngine});
    }

    if (chapter <= NO_CUP_YET) player.StartNewChapter(hasWonCup ? ONE_CUP : NO_CUP_YET);
    if (chapter == FIRST_SEASON && hasWonCup && rivalTeam) rivalTeam->addMoneyBonus(RIVAL_FIRST_MONEY_BONUS);

    // Tested first, so a club holding both awards goes straight to THREE_CUPS, without the second
    // bonus.
    if (coachTeam.hasAward(SportsTeam::AWARD_OSTRAND_AWARD)) {
        player.StartNewChapter(THREE_CUPS);
    } else if (chapter < TWO_CUPS && coachTeam.hasAward(SportsTeam::AWARD_ULVIK_AWARD)) {
        player.StartNewChapter(TWO_CUPS);
        if (rivalTeam) rivalTeam->addMoneyBonus(RIVAL_SECOND_MONEY_BONUS);
    }
}

// The first season's end only moves the chapter on and sends a mail. From the next one on, the
// rival's budget is topped up after each season until isVoskarBeaten is set.
void BaseNeverendingEngine::onSeasonFinishedForVoskar(const Rivalry& rivalry) const {
    PlayerProfile& player = rivalry.player;
    if (player.CurrentChapter == VOSKAR_ARRIVES) {
        player.StartNewChapter(VOSKAR_STAYS);
        if (const auto* mail = FirstOf(neverendingData.listVoskarFirstYearMessages)) rivalry.SendFromRival(*mail);
    } else if (player.CurrentChapter == VOSKAR_STAYS && !player.isVoskarBeaten) {
        rivalry.MatchBudgets();
    }
}

}  // namespace torvek
