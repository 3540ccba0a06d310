// Mails from and about players: contracts, moods, injuries and farewells.
#include <utility>

#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/PersonaNickname.h"
#include "engine/core/text/BaseProceduralTextEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"
#include "engine/narrative/inbox/PostmanTokens.h"

namespace torvek {
namespace {

using namespace PostmanTokens;
using StringExtensions::bold;

// Both limits are strict: a morale of 81 counts as happy and 80 does not, while 19 counts as angry
// and 20 does not.
constexpr int HAPPY_ABOVE_MORALE = 80;
constexpr int ANGRY_BELOW_MORALE = 20;
// An appendix follows the body directly, so the first break ends the last line of the body and the
// second leaves a gap before the names.
constexpr char BLANK_LINE[] = "<br/><br/>";

// The tokens shared by the mails on accepted, refused and expiring contracts. The city, coach and
// team are those of the team passed in, so a rival bidder needs a token of its own.
Tokens ContractTokens(const SportsPlayer& player, const SportsTeam& team) {
    return Tokens()
        .Add(CITY_TOKEN, team.city)
        .Add(COACH_TOKEN, team.coachName)
        .Add(TEAM_TOKEN, team.name)
        .Add(PLAYER_TOKEN, player.name);
}

// The tag follows the kind of contract, so an acceptance and a refusal of the same kind are tagged
// alike.
const char* TagOf(const SportsContract& contract) {
    return contract.isExtension ? PostmanTags::CONTRACT_EXTENSION_TAG : PostmanTags::FREE_AGENCY_TAG;
}

// A player aged 31 with the nickname Ace gives the name, then "Ace" in quotes, then "- 31 years
// old"; without a nickname the quotes are left out too. The result is plain text that the caller
// has to escape.
std::string DescribeFreeAgent(const SportsPlayer& player) {
    const std::string nickname = player.nickname.empty() ? "" : StringExtensions::format(" \"{0}\"", player.nickname);
    return player.name + nickname + StringExtensions::format(" - {0} years old", player.age);
}

}  // namespace

// Extensions and free agents have separate lists of templates, and the contract decides which one
// is drawn from.
void BasePostmanEngine::sendContractOfferAcceptation(const SportsPlayer& player, const std::string&,
                                                     const SportsTeam& playerTeam, const SportsContract& contract) {
    const auto& templates = contract.isExtension ? postmanData.listAcceptanceMessagesForContractExtension
                                                 : postmanData.listAcceptanceMessagesForFreeAgent;
    SendAsPlayer(templates, player, playerTeam, {.inBody = ContractTokens(player, playerTeam), .tag = TagOf(contract)});
}

// Narrows the templates to those that suit the state of the talks and whose tokens can be filled,
// then lets the usual path draw one of them. If none is left, that path logs it and no mail goes
// out.
void BasePostmanEngine::sendContractOfferRefusal(const SportsPlayer& player, const std::string&,
                                                 const SportsTeam& playerTeam, const SportsContract& offer,
                                                 const SportsContract* bestOffer, const SportsTeam* bestOfferTeam,
                                                 bool isNegociating) {
    const bool hasBetterOffer = bestOffer != nullptr;
    // Both pointers are needed: the offer shows that there is a rival, and the team supplies the
    // city.
    const bool canNameBidder = hasBetterOffer && bestOfferTeam;

    PostmanData::Templates fitting;
    for (const PostmanRefusalMessage& refusal : offer.isExtension ? postmanData.listRefusalMessagesForContractExtension
                                                                  : postmanData.listRefusalMessagesForFreeAgent) {
        // For an extension every template suits the talks. For a free agent both flags must agree:
        // with a better offer on the table and talks still going on, only templates that have both
        // flags set remain.
        const bool fitsTalks = offer.isExtension || (refusal.isPreferringAnotherOffer == hasBetterOffer &&
                                                     refusal.isNegociating == isNegociating);
        // Looks for the token in the text itself, because a template that holds it could not be
        // completed without a known bidder. This applies to extensions as well.
        const bool namesBidder = refusal.body.find(BEST_OFFER_CITY_TOKEN) != std::string::npos;
        // The list takes PostmanMessage items, so the two flags of the refusal are dropped in the
        // copy. They have done their work by then.
        if (fitsTalks && (canNameBidder || !namesBidder)) fitting.push_back(refusal);
    }

    Tokens tokens = ContractTokens(player, playerTeam);
    // Added under the same condition that let templates with this token through, so the two must
    // change together.
    if (canNameBidder) tokens.Add(BEST_OFFER_CITY_TOKEN, bestOfferTeam->city);
    if (style.fillsGenderInRefusals) tokens.AddGenderWords(player);
    SendAsPlayer(fitting, player, playerTeam, {.inBody = std::move(tokens), .tag = TagOf(offer)});
}

void BasePostmanEngine::sendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) {
    SendAsPlayer(postmanData.listContractExpiringMessages, player, playerTeam,
                 {.inBody = ContractTokens(player, playerTeam)});
}

// The names come as an appendix and not as a token, so the templates need no place for them.
// Whether the item is news or a mail depends on the sport's style.
void BasePostmanEngine::sendFreeAgencyOpeningMessage(const RefList<SportsPlayer>& listGreatFreeAgents) {
    MarkupText lines(BLANK_LINE);
    for (const SportsPlayer* player : listGreatFreeAgents) {
        // The description is escaped because names and nicknames are data, while the line break is
        // meant as markup and goes in as it is.
        lines += MarkupText::Escaped(DescribeFreeAgent(*player)) + MarkupText(LINEBREAK);
    }
    Send(postmanData.listFreeAgencyOpening,
         {.appendix = std::move(lines), .tag = PostmanTags::FREE_AGENCY_TAG, .isNews = style.isFreeAgencyOpeningNews});
}

void BasePostmanEngine::sendNewFreeAgentsMessage(const SportsTeam& team,
                                                 const RefList<SportsPlayer>& listNewFreeAgents) {
    // A mail about new free agents makes no sense without any, so this is a normal case and not a
    // logged failure.
    if (listNewFreeAgents.empty()) return;

    MarkupText lines(BLANK_LINE);
    for (const SportsPlayer* player : listNewFreeAgents)
        lines += MarkupText::Escaped(player->name) + MarkupText(LINEBREAK);
    // Sender and subject need only the city. The body starts from the coach's tokens and therefore
    // adds the city again.
    const Tokens city = Tokens().Add(CITY_TOKEN, team.city);
    Send(postmanData.listFreeAgencyTeam, {.inSender = city,
                                          .inSubject = city,
                                          .inBody = CoachOf(team).Add(CITY_TOKEN, team.city),
                                          .appendix = std::move(lines),
                                          .tag = PostmanTags::FREE_AGENCY_TAG});
}

// Draws one writer at random from those above the limit. The list is tested first because the
// drawn player is dereferenced, and a team without happy players sends nothing.
void BasePostmanEngine::sendHappyPlayerMessage(const SportsTeam& team) {
    const PlayerList happy = ListExtensions::Where(
        GetCheerfulWriters(team), [](const auto& player) { return player->morale > HAPPY_ABOVE_MORALE; });
    if (!happy.empty()) SendMood(postmanData.listHappyPlayerMessages, *ListExtensions::Sample(happy), team);
}

// Takes the first angry player in roster order, so unlike the happy mail it is not left to chance.
// It reads the roster directly: a sport that overrides GetCheerfulWriters does not change who may
// complain.
void BasePostmanEngine::sendAngryPlayerMessage(const SportsTeam& team) {
    const auto writer = ListExtensions::FirstOrDefault(
        team.Roster(), [](const auto& player) { return player->morale < ANGRY_BELOW_MORALE; });
    if (writer) SendMood(postmanData.listAngryPlayerMessages, *writer, team);
}

PlayerList BasePostmanEngine::GetCheerfulWriters(const SportsTeam& team) const {
    return team.Roster();
}

// Subject and body get the same tokens, so a mood template may name the coach, the team or the
// city in either. The writer becomes the sender through SendAsPlayer.
void BasePostmanEngine::SendMood(const PostmanData::Templates& templates, const SportsPlayer& writer,
                                 const SportsTeam& team) {
    const Tokens tokens = CoachOf(team).Add(TEAM_TOKEN, team.teamCompleteName()).Add(CITY_TOKEN, team.city);
    SendAsPlayer(templates, writer, team, {.inSubject = tokens, .inBody = tokens});
}

// Works in two rounds, because the story about the nickname is a template of its own that is
// placed inside the mail.
void BasePostmanEngine::sendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) {
    const auto& [nickname, category] = nicknameResult;
    Tokens tokens = Tokens().Add(PLAYER_TOKEN, BaseProceduralTextEngine::makePlayerLink(player));
    // Prefers the nickname's own story and falls back on that of its category when the first is
    // empty. At this point the tokens hold just the player, which is what the story is filled
    // with.
    std::string story = tokens.Expand(nickname.text.empty() ? category.text : nickname.text);
    // The finished story goes in as markup, since it may contain the link to the player, which
    // escaping would spoil.
    tokens.Add("NICKNAME", bold(player.nickname)).Add("TEXT", MarkupText(std::move(story)));
    Send(postmanData.listNicknameMessages, {.inBody = std::move(tokens), .isNews = style.isNicknameNews});
}

// The coach addressed is that of the team passed in, and DAYS is the player's InjuryDays at the
// time of sending. Later changes do not reach the stored text.
void BasePostmanEngine::SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) {
    Tokens tokens = CoachOf(randomTeam).Add("DAYS", player.InjuryDays).Add(PLAYER_TOKEN, player.name);
    Send(postmanData.ListInjuryReportMessages, {.inBody = tokens.AddGenderWords(player)});
}

// Gives the player's name as sender but goes straight to Send, so the item carries neither the
// player's id nor the team's.
void BasePostmanEngine::sendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& player) {
    Send(postmanData.listSoonRetiringPlayerMessages,
         {.sender = player.name, .inBody = CoachOf(team).Add(PLAYER_TOKEN, player.name)});
}

// The names fill the PLAYERS token within the body instead of following it. For an empty list that
// token becomes empty text and the mail is still sent.
void BasePostmanEngine::sendRetiringPlayersMessage(const SportsTeam& team, const RefList<SportsPlayer>& listPlayers) {
    MarkupText lines;
    for (const SportsPlayer* player : listPlayers) lines += bold(player->name) + MarkupText(LINEBREAK);
    Send(postmanData.listRetiringPlayersMessages,
         {.inSender = Tokens().Add(TEAM_TOKEN, team.name), .inBody = CoachOf(team).Add("PLAYERS", std::move(lines))});
}

}  // namespace torvek
