/*
 * Shows the article whose id comes with the navigation arguments, and closes itself when the
 * arguments are of another type or the article is not found.
 */
#include "ui/shell/article/KelvarScreen.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "platform/Log.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

REGISTER_SCREEN(KelvarScreen, "Inbox/KelvarScreen");

std::string_view KelvarScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_KELVAR;
}

void KelvarScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    const auto* link = args.As<KelvarArgs>();
    // Comes before the base class is called, so a visit without an article link ends without any
    // further setup.
    if (!link) return Finish();
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);

    const auto article = DataContainer::Instance().GetKelvarEngine().GetArticleById(link->ArticleId);
    if (!article) {
        Logger::Log("The article doesn't exist: " + link->ArticleId);
        return Finish();
    }
    // The background and the edition line follow the city of the coach's team, not the article.
    HeaderBackground.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    Edition.SetText(GetString("kelvar_edition", coachTeam->city));
    ArticleTitle.SetText(article->Title);
    // Trimming comes after the conversion from HTML, so that blank space left at either end by
    // removed tags goes as well.
    ArticleContent.SetText(StringExtensions::Trim(StringExtensions::FromHtml(article->Content)));
    ArticleAuthor.SetText(GetString("kelvar_written_by", article->Author));
}

}  // namespace torvek

#include "moc_KelvarScreen.cpp"
