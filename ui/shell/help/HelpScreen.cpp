/*
 * Lists the help topics from a resource file with each text on one line, and opens a topic in full
 * when it is clicked or when the arguments ask for it.
 */
#include "ui/shell/help/HelpScreen.h"

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/kit/theme/Markup.h"

namespace torvek {

REGISTER_SCREEN(HelpScreen, "More/HelpScreen");

std::string_view HelpScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_HELP;
}

void HelpScreen::OnNavigateTo(INavigationArgs args, bool) {
    const auto topics = JsonConverter::FromResFile<HelpMessages>(HelpMessages::RESOURCE).ListMessages;
    Content.Clear();
    for (const HelpMessage& topic : topics) {
        auto& cell = Content.Add<TextCell>();
        cell.Text.SetText(topic.Title);
        cell.Detail.SetText(Markup::ToOneLine(topic.Text));
        // The topic is copied into the click, as the list ends with this method.
        cell.onClick = [this, topic] { OpenTopic(topic); };
    }
    // The id is a position in the list, so the order of the topics matters; a negative one opens
    // none.
    if (const auto* visit = args.As<HelpArgs>(); visit && visit->VisitId >= 0) OpenTopic(topics.at(visit->VisitId));
}

void HelpScreen::OpenTopic(const HelpMessage& topic) {
    DetailsTitle.SetText(topic.Title);
    DetailsText.SetText(topic.Text);
    DetailsLayout.Show();
}

}  // namespace torvek

#include "moc_HelpScreen.cpp"
