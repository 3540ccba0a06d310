/*
 * Shows the rival team, the coach's record against it, the reputation as a word, and the list of
 * secrets with the locked ones masked. The team is looked up on a fresh visit and kept for the way
 * back, while the figures are redrawn both times. Without a rival team the screen closes itself.
 */
#include "ui/franchise/rivalry/RivalryScreen.h"

#include <algorithm>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

REGISTER_SCREEN(RivalryScreen, "Clubhouse/RivalryScreen");

void RivalrySecretCell::SetSecret(const std::string& secret, bool isUnlocked) {
    SecretImage.SetSprite(isUnlocked ? UnlockedSprite : LockedSprite);
    SecretText.SetText(isUnlocked ? secret : GetString("rivalry_secret_locked"));
    Unlocked.SetVisible(isUnlocked);
}

std::string_view RivalryScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_RIVALRY;
}

void RivalryScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) rivalTeam = season->getTeamById(coachTeam->rivalTeamId);
    // UpdateUi dereferences rivalTeam from its first line, so it may run only when the lookup
    // found a team.
    rivalTeam ? UpdateUi() : FinishSoon();
}

void RivalryScreen::UpdateUi() {
    TeamHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(rivalTeam->city));
    TeamHeaderLogo.SetSprite(TeamUiUtils::GetTeamLogo(rivalTeam->logo));
    TeamName.SetText(rivalTeam->teamCompleteName());
    TeamRecordLabel.SetText(GetString("dash_formatter", coachTeam->RivalryWins, coachTeam->RivalryLosses));
    LeveLabel.SetText(GetString("rivalry_level_formatter", playerProfile->voskarLevel));

    const auto levels = GetStringArray("rivalry_reputation_levels");
    // Integer division gives each word a span of seven points: 0 to 6 is the first, 16 / 7 = 2 the
    // third. Negative values are held at the first word and high ones at the last.
    const int level =
        std::clamp(playerProfile->voskarReputation / REPUTATION_PER_LEVEL, 0, static_cast<int>(levels.size()) - 1);
    ReputationLabel.SetText(levels.at(level));

    const auto secrets = GetStringArray("rivalry_secrets");
    const auto& unlocked = playerProfile->ListUnlockedSecrets;
    const auto isUnlocked = [&](int id) { return std::ranges::find(unlocked, id) != unlocked.end(); };
    // Ids that match no secret text are not counted, so a stray id cannot inflate the number.
    const auto unlockedCount =
        std::ranges::count_if(unlocked, [&](int id) { return id >= 0 && id < std::ssize(secrets); });
    UnlockedSecretsLabel.SetText(GetString("rivalry_secrets_unlocked", unlockedCount, secrets.size()));
    ListCells.Clear();
    for (int i = 0; i < std::ssize(secrets); ++i)
        ListCells.Add<RivalrySecretCell>().SetSecret(secrets[i], isUnlocked(i));
}

}  // namespace torvek

#include "moc_RivalryScreen.cpp"
