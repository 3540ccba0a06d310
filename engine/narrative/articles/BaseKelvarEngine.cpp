/*
 * Writes news articles by drawing a headline and a body from loaded templates, filling in names,
 * and storing the result under a new link id. The article writers end in Publish, which makes the
 * id and hands over to createKelvarArticle to expand the text, save it and, if asked, announce it
 * on the feed. The id they return is what GetArticleById takes; an empty string means that nothing
 * was published. Game recaps are the exception: here they throw.
 */
#include "engine/narrative/articles/BaseKelvarEngine.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/stadium/Stadium.h"
#include "engine/narrative/text/DrawTemplate.h"

namespace torvek {
namespace {

using StringExtensions::format;

constexpr bool IN_SLOT = true;
constexpr char NO_RECAPS[] = "Game recaps are not implemented for this sport";

}  // namespace

void BaseKelvarEngine::Init() {
    // The writers that draw templates take them from kelvarData, so this has to run before them.
    kelvarData = JsonConverter::FromResFile<KelvarData>(KelvarData::RESOURCE);
}

std::shared_ptr<KelvarArticle> BaseKelvarEngine::GetArticleById(const std::string& articleId) {
    // The key must be built just as in createKelvarArticle, prefix and then id, and read from the
    // same place, or saved articles would not be found.
    return DataContainer::Instance().GetDataSaver().Load<KelvarArticle>(BaseKelvarEngine::KEY_PREFIX + articleId,
                                                                        IN_SLOT);
}

std::string BaseKelvarEngine::createArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                              const RefList<SportsTeam>& listSortedTeams,
                                                              const std::string& coachTeamId) {
    // Checked first because the leader is read with front() below, which an empty list does not
    // allow.
    if (listSortedTeams.empty()) {
        Log::Write(Log::Kind::Error, "The power rankings are skipped for want of any team");
        return {};
    }
    const auto* title = DrawTemplate(kelvarData.listPowerRankingsTitles, "power-rankings headline");
    const auto* introduction = DrawTemplate(kelvarData.listPowerRankingsMessages, "power-rankings introduction");
    if (!title || !introduction) return {};

    MarkupText ranking;
    // Ranks come from list order alone, so the caller must pass the teams best first. The first
    // gets 1, and the coach's own team is set in bold.
    int rank = 0;
    for (const SportsTeam* team : listSortedTeams)
        ranking += PowerRankingLine(++rank, *team, team->id == coachTeamId) + MarkupText("\n");

    const SportsTeam& leader = *listSortedTeams.front();
    // The ranking is not part of the drawn introduction, so a "{0}" is added after it as the place
    // where the ranking goes. The headline and introduction both speak of the leader, the first by
    // city and the second by complete name.
    const TextTemplate body(introduction->message + PARAGRAPH_SEPARATOR + "{0}",
                            Tokens().Add("{0}", std::move(ranking)).Add(TEAM_TOKEN, leader.getTeamCompleteName(true)));
    return Publish(commentator, Tokens().Add(CITY_TOKEN, leader.city).Fill(title->message), body, Teaser::None);
}

std::string BaseKelvarEngine::CreateArticleAboutDraftRankings(const PersonaCommentator& commentator,
                                                              const std::string& title, const TextTemplate& article) {
    // Title and body come ready from the caller, so no template is drawn and this path does not
    // depend on kelvarData.
    return Publish(commentator, title, article, Teaser::None);
}

std::string BaseKelvarEngine::createArticleAboutStadiumAwards(const PersonaCommentator& commentator,
                                                              const Stadium& bestAttendanceStadium,
                                                              const Stadium& bestFoodStadium,
                                                              const Stadium& bestShoppingStadium,
                                                              const Stadium& bestFamilyValueStadium) {
    // Each award has its own token, so one stadium may win several and is then named for each.
    Tokens winners;
    winners.Add("ATTENDANCE", bestAttendanceStadium.Name)
        .Add("FOOD", bestFoodStadium.Name)
        .Add("SHOPPING", bestShoppingStadium.Name)
        .Add("FAMILY", bestFamilyValueStadium.Name);
    return WriteArticle(commentator, kelvarData.listStadiumAwardsTitles, kelvarData.listStadiumAwardsMessages, winners,
                        Teaser::None);
}

std::string BaseKelvarEngine::createArticleAboutGamescore(const Season&, const GameScore&, const SportsTeam&,
                                                          const SportsTeam&, const KelvarTeamStats&,
                                                          const KelvarTeamStats&, const PersonaCommentator&, bool) {
    // Thrown before anything is drawn or saved, so a refused recap leaves no article behind.
    throw std::logic_error(NO_RECAPS);
}

std::string BaseKelvarEngine::getArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&,
                                                  const SportsTeam&, const KelvarTeamStats&, const KelvarTeamStats&,
                                                  bool, bool, bool) {
    throw std::logic_error(NO_RECAPS);
}

KelvarArticle BaseKelvarEngine::createKelvarArticle(const std::string& authorId, const std::string& author,
                                                    const std::string& articleTitle, const TextTemplate& content,
                                                    const std::string& gameScoreId, bool addPersonaMessage) {
    DataContainer& data = DataContainer::Instance();
    // The text is expanded before the save, so the stored article holds the finished wording and
    // later loads show the same text.
    const KelvarArticle article(authorId, author, articleTitle, content.Expand(ChoiceSyntax::OfArticles()),
                                gameScoreId);
    // Saved before the feed message goes out, because that message carries the same id and would
    // otherwise point to an article not yet stored. Saving again under one id uses the same key.
    data.GetDataSaver().Save(BaseKelvarEngine::KEY_PREFIX + gameScoreId, article, IN_SLOT);

    if (addPersonaMessage) {
        IPersonaEngine& feed = data.GetPersonaEngine();
        // The feed picks its own reporter, who need not be the article's author. The title is
        // already filled, so it goes in verbatim rather than as a template to expand again.
        feed.addGenericMessage(feed.getRandomReporter(), TextTemplate::Verbatim(articleTitle), false,
                               PersonaMessage::PRIORITY_HEADLINE, gameScoreId);
    }
    return article;
}

std::string BaseKelvarEngine::ReplaceAlternativeTexts(std::string_view text) {
    // No tokens are added, so this call has no names to fill in and serves only for the choices in
    // the text.
    return Tokens().Expand(text, ChoiceSyntax::OfArticles());
}

std::string BaseKelvarEngine::AuthorIdOf(const PersonaCommentator& journalist) {
    // The journalist with id 7 gets JOURNALIST_ID followed by 7.
    return PersonaSample::JOURNALIST_ID + std::to_string(journalist.id);
}

std::string BaseKelvarEngine::WriteArticle(const PersonaCommentator& journalist, const Templates& titles,
                                           const Templates& bodies, const Tokens& tokens, Teaser teaser) {
    return WriteArticle(
        journalist, titles, bodies, [&] { return tokens; }, teaser);
}

std::string BaseKelvarEngine::WriteArticle(const PersonaCommentator& journalist, const Templates& titles,
                                           const Templates& bodies, const std::function<Tokens()>& tokensOnceDrawn,
                                           Teaser teaser) {
    const auto* title = DrawTemplate(titles, "headline");
    const auto* body = DrawTemplate(bodies, "article body");
    if (!title || !body) return {};
    // Called only once both templates are there, so the work of building tokens is not done for an
    // article that will not appear. The same tokens then serve headline and body.
    const Tokens tokens = tokensOnceDrawn();
    // A headline may name what its article names, such as the host city.
    return Publish(journalist, tokens.Fill(title->message), {body->message, tokens}, teaser);
}

// Here the nickname follows the name without a blank, on purpose.
MarkupText BaseKelvarEngine::AllStarRoster(const std::vector<TeamAndPlayer>& allStars) {
    MarkupText roster;
    for (const auto& [team, player] : allStars) {
        // Ann with the nickname Ace, from Riverton, reads: Ann"Ace" from Riverton. Without a
        // nickname the quotes go too.
        const std::string nickname = player->nickname.empty() ? "" : '"' + player->nickname + '"';
        roster += MarkupText::Format("{0} from {1}<br/>", player->name + nickname, team->city);
    }
    return roster;
}

std::string BaseKelvarEngine::QuotedNickname(const SportsPlayer& player) {
    // The blank in front belongs to the nickname, so callers append the result directly and a
    // player without one leaves no stray blank.
    return player.nickname.empty() ? "" : format(" \"{0}\"", player.nickname);
}

MarkupText BaseKelvarEngine::PlayerOfYearLine(const std::string& position, const TeamAndPlayer& winner) {
    // The nickname follows the city, not the name: Ann from Riverton "Ace".
    return MarkupText::Format("<b>{0}:</b> {1} from {2}{3}\n", position, winner.player->name, winner.team->city,
                              QuotedNickname(*winner.player));
}

MarkupText BaseKelvarEngine::PowerRankingLine(int rank, const SportsTeam& team, bool isCoachTeam) const {
    // Rank 1 for the Hawks of Riverton gives "1. Riverton Hawks". Both branches below return
    // markup, so the caller can join the lines without treating the coach's team apart.
    const std::string line = format("{0}. {1} {2}", rank, team.city, team.name);
    return isCoachTeam ? StringExtensions::bold(line) : MarkupText::Escaped(line);
}

std::string BaseKelvarEngine::Publish(const PersonaCommentator& journalist, const std::string& title,
                                      const TextTemplate& body, Teaser teaser) {
    // One new id serves as storage key, link in the feed message and return value, so all three
    // lead to the same article. It goes in as gameScoreId, though no game is involved.
    const std::string linkId = RandomExtension::GenerateId();
    createKelvarArticle(AuthorIdOf(journalist), journalist.name, title, body, linkId, teaser == Teaser::OnFeed);
    return linkId;
}

}  // namespace torvek
