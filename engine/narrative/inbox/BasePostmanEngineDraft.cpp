// Mails about the next generation: the draft, the colleges and the scouts.
#include <algorithm>
#include <utility>

#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/scouting/DraftScout.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"
#include "engine/narrative/inbox/PostmanTokens.h"

namespace torvek {
namespace {

using namespace PostmanTags;
using namespace PostmanTokens;
using StringExtensions::bold;

// Matches the two DEMOTE and two PROMOTE tokens of the ranking mail, and so is also the least
// number of names that a league must have. A different number needs other tokens as well.
constexpr std::size_t PROGRAMS_MOVED_EACH_WAY = 2;

// Builds the table of draft grades as markup, one line per team in ranked order, with the coach's
// own team in bold. Points are looked up by the team's position.
MarkupText ListDraftGrades(const RefList<SportsTeam>& teams, const std::vector<int>& points,
                           const std::string& coachTeamId) {
    MarkupText lines;
    for (int i = 0; i < std::ssize(teams); ++i) {
        // Ranks count from 1 while the index counts from 0: the team at index 0 with 64 points
        // reads "1.", its name and "(64/80)". at() throws if there are fewer points than teams.
        const MarkupText line =
            MarkupText::Format("{0}. {1} ({2}/80)<br/>", i + 1, teams[i]->teamCompleteName(), points.at(i));
        lines += teams[i]->id == coachTeamId ? bold(line) : line;
    }
    return lines;
}

// None at all when a program is unknown, since the ranks below it would be wrong.
std::vector<std::string> NamesOf(const RefList<UniversityData>& league, const RefList<UniversityMetadata>& metadatas) {
    std::vector<std::string> names;
    for (const UniversityData* program : league) {
        const auto metadata = std::ranges::find(metadatas, program->Id, &UniversityMetadata::Id);
        // The empty result is what the caller's length check catches, so one unknown program stops
        // the whole mail.
        if (metadata == metadatas.end()) return {};
        names.push_back((*metadata)->Name);
    }
    return names;
}

// Numbers the names in the order given. The rank is raised before it is used, so the first name
// gets 1.
std::string ListStandings(const std::vector<std::string>& names) {
    std::string lines;
    int rank = 0;
    for (const std::string& name : names) lines += StringExtensions::format("{0}. {1}\n", ++rank, name);
    return lines;
}

}  // namespace

void BasePostmanEngine::sendDraftBeginningMessage(const SportsTeam& playerTeam) {
    Send(postmanData.listDraftBeginningMessages, {.inSender = Tokens().Add(TEAM_TOKEN, playerTeam.name),
                                                  .inBody = CoachOf(playerTeam),
                                                  .tag = DRAFT_TAG,
                                                  .tagId = playerTeam.id});
}

void BasePostmanEngine::sendPostDraftRankingMessage(IPersonaEngine& personaEngine, IKelvarEngine& articleEngine,
                                                    const DraftPicksByTeam& mapTeamIdAndPlayers,
                                                    const RefList<SportsTeam>& listRankedTeams,
                                                    const std::vector<int>& listTeamPoints,
                                                    const std::string& playerTeamId) {
    // The checks down to the college come before anything is created, so that no article is left
    // behind without its mail.
    const PostmanMessage* drawn = Draw(postmanData.listPostDraftRankingArticles);
    if (!drawn) return;
    if (mapTeamIdAndPlayers.empty()) return LogSkipped("nobody was drafted");

    // The first entry of the picks is the featured team, so the caller has to keep that order. Its
    // name is then looked up among the ranked teams, which hold the full records.
    const auto& [firstTeamId, itsPicks] = mapTeamIdAndPlayers.front();
    const auto team = std::ranges::find(listRankedTeams, firstTeamId, &SportsTeam::id);
    // Chooses one of that team's picks at random. A null result means that it has none.
    const SportsPlayer* player = ListExtensions::Sample(itsPicks);
    if (!player || team == listRankedTeams.end()) return LogSkipped("the draft has no first pick to feature");

    const auto& colleges = UniversityEngine::GetInstance().UniversityMetadatas.ListMetadatas;
    // universityId serves as an index into the list of colleges below, so it is checked at both
    // ends. With 3 colleges, 0 to 2 pass, while -1 and 3 skip the mail.
    if (player->universityId < 0 || player->universityId >= std::ssize(colleges)) {
        return LogSkipped("the featured pick comes from no known college");
    }

    // Worded once, so that the mail and its article say the same.
    const TextTemplate body =
        TextTemplate::Verbatim(Tokens()
                                   .Add(PLAYER_TOKEN, bold(player->name))
                                   .Add(UNIVERSITY_TOKEN, bold(colleges[player->universityId].Name))
                                   .Add(TEAM_TOKEN, bold((*team)->getTeamCompleteName(true)))
                                   .Add("RANKING", ListDraftGrades(listRankedTeams, listTeamPoints, playerTeamId))
                                   .Expand(drawn->body));
    // The article has to exist first, because its id becomes the tag id that ties the mail to it.
    // A random reporter signs the article, while the mail keeps the sender of the template.
    std::string articleId =
        articleEngine.CreateArticleAboutDraftRankings(personaEngine.getRandomReporter(), drawn->subject, body);
    // Bypasses Send, which would draw a template again and perhaps a different one from the
    // article's. Sender and subject are therefore used as the template has them, with no tokens
    // filled.
    sendGenericMessage(drawn->sender, drawn->subject, body, DRAFT_RANKINGS_TAG, std::move(articleId), {}, false);
}

void BasePostmanEngine::SendUniversitiesNudgeMessage() {
    Send(postmanData.ListUniversityNudgeMessages, {.tag = DRAFT_TAG});
}

// The coach of the college writes this mail. The college's name is bold in the body but bare in
// the subject, since subjects are filled as plain text. The tag id is text, hence the conversion
// of the college's number.
void BasePostmanEngine::SendUniversityBestPlayerMessage(const UniversityData& university,
                                                        const UniversityMetadata& universityMetadata,
                                                        const SportsPlayer& bestPlayer) {
    Send(postmanData.listUniversityBestPlayerMessages,
         {.sender = university.CoachName,
          .inSubject = Tokens().Add(UNIVERSITY_TOKEN, universityMetadata.Name).Add(CITY_TOKEN, universityMetadata.City),
          .inBody = Tokens()
                        .Add(UNIVERSITY_TOKEN, bold(universityMetadata.Name))
                        .Add(PLAYER_TOKEN, bestPlayer.name)
                        .AddGenderWords(bestPlayer),
          .tag = UNIVERSITY_TAG,
          .tagId = std::to_string(university.Id)});
}

void BasePostmanEngine::SendUniversityRankingMessages(const RefList<UniversityMetadata>& listMetadatas,
                                                      const RefList<UniversityData>& listFirstLeagueUniversities,
                                                      const RefList<UniversityData>& listSecondLeagueUniversities) {
    // The names keep the order of the leagues, so a position below is a rank: the front is the
    // leader and the back is last.
    const std::vector<std::string> first = NamesOf(listFirstLeagueUniversities, listMetadatas);
    const std::vector<std::string> second = NamesOf(listSecondLeagueUniversities, listMetadatas);
    // A league with an unknown program arrives here as an empty list and fails this test too.
    // Passing it makes every index used below valid, and also front() of the first league.
    if (first.size() < PROGRAMS_MOVED_EACH_WAY || second.size() < PROGRAMS_MOVED_EACH_WAY) {
        return LogSkipped("the college standings are incomplete");
    }

    // From a first league of 8, DEMOTE1 is the name at index 7 and DEMOTE2 the one at index 6,
    // while the second league sends up its indices 0 and 1. WINNERCOACH begins with WINNER, so
    // take care with the order of these two: if WINNER were replaced first inside it, the word
    // COACH would be left over.
    Send(postmanData.listUniversitiesRankingMessages,
         {.inBody = Tokens()
                        .Add("WINNERCOACH", listFirstLeagueUniversities.front()->CoachName)
                        .Add("WINNER", first.front())
                        .Add("DEMOTE1", first.back())
                        .Add("DEMOTE2", first[first.size() - 2])
                        .Add("PROMOTE1", second[0])
                        .Add("PROMOTE2", second[1])
                        .Add("RANKINGS1", ListStandings(first))
                        .Add("RANKINGS2", ListStandings(second)),
          .tag = UNIVERSITY_TAG});
}

void BasePostmanEngine::SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                                             const UniversityData& bestFriendUniversity,
                                                             const UniversityMetadata& metadata) {
    // The same name is sender of the mail and value of the SENDER token, so that a signature in
    // the body agrees with the sender.
    const std::string& friendName = bestFriendUniversity.CoachName;
    Send(postmanData.listUniversityBestFriendFiredMessages,
         {.sender = friendName,
          .inBody = CoachOf(coachTeam).Add(UNIVERSITY_TOKEN, metadata.Name).Add("SENDER", friendName),
          .tag = UNIVERSITY_TAG});
}

// The scout writes in person, so the name serves as sender and fills the body. The mail carries no
// tag.
void BasePostmanEngine::SendScoutRetiringMessage(const std::string& name, int age) {
    Send(postmanData.ListScoutRetiringMessages,
         {.sender = name, .inBody = Tokens().Add(SCOUT_TOKEN, name).Add("AGE", age)});
}

// Here the sender stays the template's own, since the scout is the subject of the mail and not its
// writer. The coach, the scout and the full team name are filled in the body.
void BasePostmanEngine::SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) {
    Tokens tokens = CoachOf(coachTeam).Add(SCOUT_TOKEN, scout.Name);
    Send(postmanData.ListScoutOfYearMessages, {.inBody = tokens.Add(TEAM_TOKEN, coachTeam.getTeamCompleteName(true))});
}

}  // namespace torvek
