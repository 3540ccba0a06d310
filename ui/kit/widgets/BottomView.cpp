/*
 * Switches between the main tabs by replacing the whole stack, and opens multiplayer on top of it
 * once two checks pass.
 */
#include "ui/kit/widgets/BottomView.h"

#include <utility>

#include "engine/career/IOnlineAccount.h"
#include "engine/core/services/AnalyticsSender.h"
#include "platform/os/OsServices.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

// Only a plain "false" turns it off.
bool IsMultiplayerEnabled() {
    IAnalyticsService& analytics = *OsServices::Instance().analytics;
    // Until the remote values are ready, multiplayer counts as on.
    if (!analytics.IsRemoteConfigsReady()) return true;
    const std::string value = analytics.GetRemoteConfigValue(AnalyticsSender::GA_CONFIG_MP, "true");
    // " FALSE " turns it off too; "0", "no" or an empty value doesn't.
    return QString::fromStdString(value).trimmed().toLower() != "false";
}

}  // namespace

void BottomView::SwitchTo(std::string screenName) {
    HostScreen().Manager().ReplaceAll(std::move(screenName));
}

void BottomView::OnMultiplayerClick() {
    // The switch is checked before the account, so with multiplayer off everyone sees the same
    // message.
    if (!IsMultiplayerEnabled()) return Toast("Coming soon");
    if (IOnlineAccount::Current().IsCheater()) return ToastWithTranslation("cheat_feature_blocked");
    HostScreen().LoadScreen("MP/MpLogin");
}

}  // namespace torvek

#include "moc_BottomView.cpp"
