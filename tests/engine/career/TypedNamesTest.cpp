/*
 * Plays a season under names that contain tags and entities, then checks each text that the season
 * wrote. Mails, posts and the articles they link to are gathered and split by how they are shown.
 * Markup must hold the names escaped exactly once, and plain text must hold them unescaped. The
 * names are set before the season is played, so that the texts written along the way use them.
 */
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/career/basketball/CoachRoster.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/MarkupText.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "engine/franchise/stadium/StadiumOffice.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;

// What a whole season wrote, split by how each text is shown: in the game's markup, or as plain text.
struct Texts {
    std::vector<std::string> markup;
    std::vector<std::string> plain;
};

Texts EverythingWritten(DataContainer& data) {
    Texts texts;
    // Articles are reached only through the links of mails and posts. An empty link, or one that
    // leads to no article, is skipped, and an article linked twice is taken twice.
    const auto takeArticle = [&](const std::string& linkId) {
        if (linkId.empty()) return;
        if (const auto article = data.GetKelvarEngine().GetArticleById(linkId)) {
            texts.markup.push_back(article->Title);
            texts.markup.push_back(article->Content);
        }
    };
    for (const PostmanMessage& mail : data.GetPostmanEngine().GetListAllMessages()) {
        texts.plain.push_back(mail.sender);
        texts.plain.push_back(mail.subject);
        texts.markup.push_back(mail.body);
        takeArticle(mail.tagId);
    }
    for (const PersonaMessage& post : data.GetPersonaEngine().GetListMessages()) {
        texts.plain.push_back(post.Author);
        texts.markup.push_back(post.Content);
        takeArticle(post.GamescoreId);
    }
    return texts;
}

bool Holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Counts the texts that hold the part, not its occurrences: a text that has it twice counts once.
int CountHolding(const std::vector<std::string>& texts, std::string_view part) {
    return static_cast<int>(std::ranges::count_if(texts, [&](const std::string& text) { return Holds(text, part); }));
}

// Names typed with tags and entities in them: every text shows them as they were typed.
TEST(TypedNames, ShowAsTypedInEveryTextOfASeason) {
    // The typed name already contains an entity, which must be escaped like any other text: its
    // "&amp;" becomes "&amp;amp;" in markup.
    const std::string club = "<img src=x>&amp;<i>";
    const std::string coach = "Ann </b> Co";
    const std::string star = "<i>Al &";
    test::Career career;
    career.pilot->choices.teamName = club;
    career.pilot->choices.coachName = coach;
    career.pilot->Step();
    ASSERT_EQ(career.CoachTeam().name, club);
    std::vector<std::string> players;  // as they were kept
    for (const auto& player : career.CoachTeam().Roster()) {
        // The number keeps the names apart: the first player is "<i>Al &0" and the next "<i>Al
        // &1". The expected form is built from the name that the player has afterwards, not from
        // the one typed.
        ASSERT_TRUE(CoachRoster::Rename(*player, star + std::to_string(players.size()), "7", "<b>Ace"));
        players.push_back(MarkupText::Escaped(player->name).str());
    }
    const auto stadium = StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(career.CoachTeam().id);
    ASSERT_EQ(StadiumOffice::Rename(*stadium, "Arena <color=#ff0000>"), StadiumOffice::Outcome::Done);

    career.PlayUntilNextMoveIs(Move::CloseSeason);
    // Going on into the offseason brings in what is written while the season closes and after it.
    career.pilot->PlayUntil([](const Season& season) { return season.offseasonDay == 4; });
    const Texts texts = EverythingWritten(career.data);

    static const std::regex ownTags("</?[bi]>|<br/?>|<color=#[0-9a-fA-F]{6}>|</color>");
    for (const std::string& text : texts.markup) {
        // Once the game's own tags are taken out, an angle bracket that is left must come from a
        // name that was not escaped.
        const std::string rest = std::regex_replace(text, ownTags, "");
        EXPECT_EQ(rest.find_first_of("<>"), std::string::npos) << text;
        // Escaping "<" twice gives "&amp;lt;". A doubled ampersand is not looked for, since the
        // club's name rightly contains "&amp;amp;".
        EXPECT_FALSE(Holds(text, "&amp;lt;") || Holds(text, "&amp;gt;")) << "escaped twice: " << text;
    }
    EXPECT_GT(CountHolding(texts.markup, "&lt;img src=x&gt;&amp;amp;&lt;i&gt;"), 10);
    EXPECT_GT(CountHolding(texts.markup, "Ann &lt;/b&gt; Co"), 3);
    // One player whose name turns up is enough, as the season need not write about each of them.
    EXPECT_TRUE(
        std::ranges::any_of(players, [&](const std::string& name) { return CountHolding(texts.markup, name); }));
    for (const std::string& text : texts.plain) EXPECT_FALSE(Holds(text, "&lt;")) << text;
    EXPECT_GT(CountHolding(texts.plain, club), 0);
}

}  // namespace
}  // namespace torvek
