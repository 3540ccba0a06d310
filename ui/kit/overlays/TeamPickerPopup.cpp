/*
 * Fills a row for each added team and wires its tap to the listener.
 */
#include "ui/kit/overlays/TeamPickerPopup.h"

#include <utility>

#include "engine/core/model/SportsTeam.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

void TeamPickerCell::SetTeam(const SportsTeam& team) {
    TeamBackground.SetColor(ColorUtils::ParseColor(team.color));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
    TeamName.SetText(team.teamCompleteName());
    TeamPayroll.SetText(GetString("trade_team_payroll", team.moneyForFreeAgents()));
}

void TeamPickerPopup::AddTeam(ITeamPickerListener* listener, std::shared_ptr<const SportsTeam> team) {
    auto& row = Content.Add<TeamPickerCell>();
    row.SetTeam(*team);
    // The row is filled before the pointer moves into the handler, which then keeps the team
    // alive. The listener is a bare pointer: it may be null, else it must outlive the handler.
    row.onClick = [this, listener, team = std::move(team)] {
        if (listener) listener->OnTeamClick(*team);
        Hide();
    };
}

}  // namespace torvek

#include "moc_TeamPickerPopup.cpp"
