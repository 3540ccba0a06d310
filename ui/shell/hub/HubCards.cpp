/*
 * Fills the hub's cards from the season, the coach's team and the persona feed. The hub calls each
 * card's UpdateUi when it redraws; the cards keep no data of their own, so they show what they
 * were last given. In the other direction, the offseason buttons find their hub through
 * NextGameScreen::Of, or load a screen through the host.
 */
#include "ui/shell/hub/HubCards.h"

#include <ranges>
#include <utility>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/Offseason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/PersonaMessage.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/shell/hub/NextGameScreen.h"

namespace torvek {
namespace {

// The keys are views of string literals, which is why a Milestone can be returned by value; a view
// of a temporary string would dangle.
struct Milestone {
    std::string_view titleKey;
    std::string_view textKey;
    int day;
};

// Picks the date to announce. The preseason knows only opening day; after it, the calendar is
// searched, and the playoffs come last, either ahead or under way.
Milestone NextMilestone(const Season& season) {
    using namespace GameConsts;
    if (season.isPreseason) {
        return {"next_step_opening_day", "next_step_opening_day_hint", BasketballSeason::PRESEASON_LENGTH};
    }
    const Milestone calendar[] = {
        {"next_step_draft_opening", "next_step_draft_opening_hint", AbstractPlayerScreen::DRAFT_BOARD_OPENING_DAY},
        {"next_step_all_star", "next_step_all_star_hint", ALL_STAR_DAY},
        {"next_step_trade_deadline", "next_step_trade_deadline_hint", TRADE_PERIOD_END_DAY},
        {"next_step_draft", "next_step_draft_hint", season.draftDay()},
    };
    for (const Milestone& milestone : calendar) {
        // The first entry still ahead wins, so the order of the table matters. The comparison is
        // strict: with the draft on day 40, day 39 announces it and day 40 no longer does.
        if (season.currentDay < milestone.day) return milestone;
    }
    // No date lies ahead here, so the day is 0.
    if (season.isInPlayoffs()) return {"next_step_playoffs_in_progress", "next_step_playoffs_in_progress_hint", 0};
    return {"next_step_playoffs", "next_step_playoffs_hint", season.daysInSeason()};
}

// The feed writes its emoji as entities without a semicolon.
std::string ReplaceEmojis(std::string text) {
    // An empty replacement drops the emoji. The last two entries include the space before it, so
    // "Great win &#128293" becomes "Great win" with no gap left at the end.
    static constexpr std::pair<std::string_view, std::string_view> EMOJIS[] = {
        {"&#128525", "😍"}, {"&#127775", "🌟"}, {"&#128513", "😁"}, {"&#128563", "😳"}, {"&#128542", "😞"},
        {"&#9786", "😊"},   {"&#9918", ""},    {" &#128293", ""}, {" &#128077", ""},
    };
    for (const auto& [entity, emoji] : EMOJIS) text = StringExtensions::ReplaceAll(text, entity, emoji);
    return text;
}

// A team's id may begin with any of the letters too, so it is tested first.
std::string AuthorPicture(const std::string& authorId, const SportsTeam& coachTeam) {
    if (authorId == coachTeam.id) return TeamUiUtils::GetTeamLogo(coachTeam.logo);
    if (authorId.starts_with('c')) return "gfx/authors/commentator";
    if (authorId.starts_with('j')) return "gfx/authors/reporter";
    // Whatever matches none of the tests is shown as an analyst.
    return authorId.starts_with('f') ? "gfx/authors/fan" : "gfx/authors/analyst";
}

}  // namespace

void NextStepsCard::UpdateUi(const Season& season, const SportsTeam& coachTeam) {
    NextStepsTeamBackground.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam.city));
    // The offseason has no milestone, so the texts stay as they were. The hub hides this card
    // then.
    if (season.isOffseason) return;
    const Milestone milestone = NextMilestone(season);
    NextStepsTitle.SetText(GetString(milestone.titleKey));
    NextStepsText.SetText(GetString(milestone.textKey, milestone.day));
}

void OffseasonCard::UpdateUi(const Season& season) {
    // Positive before free agency, 0 in the week it opens and negative after it. If it opens on
    // day 3, day 2 gives 1 and the first hint, day 3 gives 0 and opens both buttons, and day 4
    // gives -1 and the general hint.
    const int weeksToFreeAgency = GameConsts::OFFSEASON_FREE_AGENCY_DAY - season.offseasonDay;
    // One offseason day stands for a week, counted from 0, so day 0 reads as week 1.
    OffseasonTitle.SetText(GetString("offseason_week", season.offseasonDay + 1));
    OffseasonText.SetText(GetString(weeksToFreeAgency > 0    ? "offseason_hint_beginning"
                                    : weeksToFreeAgency == 0 ? "offseason_hint_free_agents"
                                                             : "offseason_hint"));
    FreeAgentsButton.SetVisible(weeksToFreeAgency <= 0);
    StartSeasonButton.SetVisible(weeksToFreeAgency <= 0);
}

void OffseasonCard::OnRosterClick() {
    HostScreen().LoadScreen("LineupScreen",
                            LineupArgs{.TeamId = NextGameScreen::Of(*this).coachTeam->id, .IsRosterMode = true});
}

void OffseasonCard::OnFreeAgentsClick() {
    HostScreen().LoadScreen("LineupScreen", LineupArgs{.IsFreeAgents = true});
}

void OffseasonCard::OnAdvanceTimeClick() {
    Offseason::Advance();
    ToastWithTranslation("offseason_advance_success");
    // The whole hub is redrawn, not just this card, because its header shows the team and the date
    // too.
    NextGameScreen::Of(*this).UpdateUi();
}

void OffseasonCard::OnStartSpringTrainingClick() {
    NextGameScreen::Of(*this).StartSpringTraining();
}

void PersonaCell::SetMessage(const PersonaMessage& message, const SportsTeam& coachTeam) {
    PersonaAuthor.SetText(message.Author);
    PersonaText.SetText(ReplaceEmojis(message.Content));
    PersonaImage.SetSprite(AuthorPicture(message.AuthorId, coachTeam));
}

void PersonaView::UpdateUi(const SportsTeam& coachTeam) {
    Content.Clear();
    const auto posts = DataContainer::Instance().GetPersonaEngine().GetListMessages();
    // Walks the list from its end and stops after MessagesToDisplay posts: of a, b, c, d, e it
    // shows e, d, c. A shorter list is shown whole.
    for (const PersonaMessage& post : posts | std::views::reverse | std::views::take(MessagesToDisplay)) {
        Content.Add<PersonaCell>().SetMessage(post, coachTeam);
    }
}

}  // namespace torvek

#include "moc_HubCards.cpp"
