// Mails that the calendar brings: the season's landmarks, its honours and the stadium's business.
#include <stdexcept>
#include <utility>

#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/text/BaseProceduralTextEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/stadium/Stadium.h"
#include "engine/franchise/stadium/StadiumEvent.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"
#include "engine/narrative/inbox/PostmanTokens.h"

namespace torvek {
namespace {

using namespace PostmanTags;
using namespace PostmanTokens;

constexpr int PREVIEWED_BATTERS = 5;
constexpr int PREVIEWED_PITCHERS = 3;

Tokens ClubTokens(const SportsTeam& team) {
    return Tokens().Add(COACH_TOKEN, team.coachName).Add(TEAM_TOKEN, team.teamCompleteName());
}

Tokens StadiumTokens(const Stadium& stadium) {
    return Tokens().Add(PARK_TOKEN, stadium.Name).Add(PARK_DIRECTOR_TOKEN, stadium.DirectorName);
}

}  // namespace

// Only logs when there are no names, because the draw below needs at least one to choose from.
void BasePostmanEngine::sendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) {
    if (listNames.empty()) return LogSkipped("the assistant has no name");

    // Drawn once and kept, so that the sender and the ASSISTANT token name the same person; a
    // second draw could sign the mail with a different name.
    const std::string assistant = ListExtensions::Sample(listNames);
    Send(postmanData.listTutorialMessages,
         {.sender = assistant,
          .inBody = CoachOf(team).Add("ASSISTANT", assistant).Add(TEAM_TOKEN, team.getTeamCompleteName(true)),
          .tag = TUTORIAL_TAG});
}

void BasePostmanEngine::sendRateTheAppMessage(const SportsTeam& team) {
    Send(postmanData.listRateAppMessages, {.inBody = CoachOf(team), .tag = RATE_APP_TAG});
}

// No token is filled by this call, so the templates in the list can't lean on COACH or TEAM.
void BasePostmanEngine::sendSpringTrainingBeginningMessage() {
    Send(postmanData.listSpringTrainingBeginningMessages, {.isNews = true});
}

void BasePostmanEngine::sendSpringTrainingEndMessage() {
    Send(postmanData.listSpringTrainingEndMessages, {.isNews = true});
}

// Numbers the teams in the order given, so the caller must sort them first. For clubs A, B and C
// the lines read 1.A, 2.B and 3.C, and the one whose id equals coachTeamId is set in bold. If no
// id matches, the ranking goes out without a bold line.
void BasePostmanEngine::SendYearProjectionsMessage(const RefList<SportsTeam>& listSortedTeams,
                                                   const std::string& coachTeamId) {
    MarkupText lines(std::string(LINEBREAK) + LINEBREAK);
    int rank = 0;
    for (const SportsTeam* team : listSortedTeams) {
        const MarkupText line = MarkupText::Format("{0}.{1}", ++rank, team->teamCompleteName()) + MarkupText(LINEBREAK);
        lines += team->id == coachTeamId ? StringExtensions::bold(line) : line;
    }
    Send(postmanData.ListYearProjectionMessages, {.appendix = std::move(lines)});
}

// Names only the first team, which the caller must have placed on top. The guard comes first
// because front() needs an element.
void BasePostmanEngine::sendPowerRankingsMessage(const RefList<SportsTeam>& listTeams, const std::string& articleId) {
    if (listTeams.empty()) return LogSkipped("the power rankings hold no team");

    Send(postmanData.listPowerRankingsMessages,
         {.inBody = Tokens().Add(TEAM_TOKEN, listTeams.front()->getTeamCompleteName(true)),
          .tag = POWER_RANKINGS_TAG,
          .tagId = articleId,
          .isNews = true});
}

// The sport's style decides two things here: whether the mail is league news and whether CITY is
// filled in the sender. Football turns the first on and the second off.
void BasePostmanEngine::sendTradeDeadlineMessages(const SportsTeam& team) {
    Wording wording{.inBody = CoachOf(team), .isNews = style.isTradeDeadlineNews};
    if (style.fillsTradeDeadlineSender) wording.inSender.Add(CITY_TOKEN, team.city);
    Send(postmanData.listTradeDeadlineMessages, std::move(wording));
}

void BasePostmanEngine::sendPlayoffsMessage() {
    Send(postmanData.listPlayoffsMessages, {.isNews = true});
}

// The farm's name depends on the parent club, so it is built once and used for both the sender and
// the MINORTEAM token. With coach Ann and farm Oakdale the sender reads "Ann of Oakdale".
void BasePostmanEngine::sendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) {
    const std::string farmName = minorTeam.GetTeamCompleteName(playerTeam);
    Send(postmanData.listMinorTeamReportMessages,
         {.sender = StringExtensions::format("{0} of {1}", minorTeam.CoachName, farmName),
          .inBody = ClubTokens(playerTeam)
                        .Add(MINOR_TEAM_COACH_TOKEN, minorTeam.CoachName)
                        .Add(MINOR_TEAM_TOKEN, farmName)
                        .Add("WINS", minorTeam.Wins)
                        .Add("LOSSES", minorTeam.Losses),
          .tag = MINOR_TEAM_TAG});
}

// Shuffles both vectors in place, so the caller may find them in a different order afterwards. The
// lines are complete before Send is called, so an exception from GetPositionLetter leaves no mail
// behind.
void BasePostmanEngine::SendAllStarPreview(std::vector<TeamAndPlayer>& listAllStarBatters,
                                           std::vector<TeamAndPlayer>& listAllStarPitchers) {
    MarkupText lines("\n\n");
    const auto nameSome = [&](std::vector<TeamAndPlayer>& candidates, int count) {
        // Shuffling first makes the names taken below a random pick rather than the leading
        // players of the list.
        ListExtensions::Shuffle(candidates);
        for (const auto& [team, player] : ListExtensions::Take(candidates, count)) {
            lines += MarkupText::Format("<b>{0}</b> ({1}) from <b>{2}</b>\n", player->name, GetPositionLetter(*player),
                                        team->city);
        }
    };
    nameSome(listAllStarBatters, PREVIEWED_BATTERS);
    nameSome(listAllStarPitchers, PREVIEWED_PITCHERS);
    Send(postmanData.ListAllStarPreviewMessages, {.appendix = std::move(lines)});
}

// A sport that sends the all-star preview must override this, as baseball does. Throwing here, in
// place of a pure virtual, lets the other sports leave it out.
std::string BasePostmanEngine::GetPositionLetter(const SportsPlayer&) const {
    throw std::logic_error("This sport has no all-star preview");
}

void BasePostmanEngine::sendLegendsContestCityMessage(const std::string& city) {
    Send(postmanData.listLegendsContestCityMessages, {.inBody = Tokens().Add(CITY_TOKEN, city), .isNews = true});
}

void BasePostmanEngine::sendLegendsContestMessage(const std::string& articleId) {
    Send(postmanData.listLegendsContestMessage, {.tag = LEGENDS_CONTEST_TAG, .tagId = articleId});
}

void BasePostmanEngine::sendPositionPlayersOfYearMessage(const std::string& articleId) {
    Send(postmanData.listPositionPlayersYearMessage, {.tag = POSITION_PLAYERS_YEAR_TAG, .tagId = articleId});
}

// getBestPlayer is asked only if the style wants gender words here. Where the style is off or the
// club has no best player, the mail still goes out with just COACH and TEAM filled.
void BasePostmanEngine::sendCoachOfTheYearAwardMessage(const SportsTeam& team) {
    Tokens tokens = ClubTokens(team);
    if (const auto star = style.fillsGenderInCoachAward ? team.getBestPlayer() : nullptr) tokens.AddGenderWords(*star);
    Send(postmanData.listCoachOfTheYearMessages, {.inBody = std::move(tokens)});
}

void BasePostmanEngine::sendUlvikAwardMessage(const SportsTeam& team) {
    Send(postmanData.listUlvikAwardMessages, {.inBody = ClubTokens(team)});
}

void BasePostmanEngine::sendOstrandAwardMessage(const SportsTeam& team) {
    Send(postmanData.listOstrandAwardMessages, {.inBody = ClubTokens(team)});
}

// PLAYER becomes a link here, while sendHofMessage gives the plain name; the gender words follow
// the same player.
void BasePostmanEngine::sendQvlCoverMessage(const SportsPlayer& player, const SportsTeam& team) {
    Tokens tokens = CoachOf(team).Add(PLAYER_TOKEN, BaseProceduralTextEngine::makePlayerLink(player));
    Send(postmanData.listQvlCoverMessages, {.inBody = tokens.AddGenderWords(player)});
}

void BasePostmanEngine::sendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) {
    Send(postmanData.listHofMessages,
         {.sender = newHofPlayer.name,
          .inBody = CoachOf(team).Add(PLAYER_TOKEN, newHofPlayer.name).Add(CITY_TOKEN, team.city)});
}

void BasePostmanEngine::sendStadiumBeginningMessage(const SportsTeam& team, const Stadium& stadium) {
    Send(postmanData.listStadiumBeginningMessage, {.sender = stadium.DirectorName,
                                                   .inBody = StadiumTokens(stadium).Add(COACH_TOKEN, team.coachName),
                                                   .tag = BALLPARK_TAG});
}

// Subject and body have separate token sets, so PARK is given to both.
void BasePostmanEngine::sendStadiumExtensionsMessage(const Stadium& stadium) {
    Send(postmanData.listStadiumExtensionsMessages, {.sender = stadium.DirectorName,
                                                     .inSubject = Tokens().Add(PARK_TOKEN, stadium.Name),
                                                     .inBody = StadiumTokens(stadium),
                                                     .tag = BALLPARK_TAG});
}

// The event goes in under two names: its Name is passed as the subject, and its
// EventAttractionName fills EVENT in the body.
void BasePostmanEngine::sendStadiumAfterEventMessage(const Stadium& stadium, const StadiumEvent& stadiumEvent,
                                                     int attendance) {
    Tokens tokens = StadiumTokens(stadium);
    tokens.Add(EVENT_TOKEN, stadiumEvent.EventAttractionName).Add(ATTENDANCE_TOKEN, attendance);
    Send(postmanData.listStadiumAfterEventMessages,
         {.sender = stadium.DirectorName, .subject = stadiumEvent.Name, .inBody = tokens, .tag = BALLPARK_TAG});
}

void BasePostmanEngine::sendStadiumAwardsMessage(const std::string& articleId) {
    Send(postmanData.listStadiumAwardsMessages, {.tag = BALLPARK_AWARDS_TAG, .tagId = articleId});
}

}  // namespace torvek
