#include "ui/online/tournament/FranchiseCell.h"

#include "engine/core/util/Strings.h"
#include "online/models/MpFranchise.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {

void FranchiseCell::SetFranchise(const MpFranchise& franchise, bool shouldDisplayAltLogo, int ranking, int points) {
    Logo.SetSprite(shouldDisplayAltLogo ? franchise.AltLogo : franchise.Logo);
    Name.SetText(franchise.Name);
    Name.SetColor(ColorUtils::ParseColor(franchise.Color));
    // A franchise that the week has not ranked yet has no place to show, nor has one with no points: the franchises
    // level at nothing are not first together.
    const bool isPlaced = ranking > 0 && points != 0;
    Points.SetText(
        GetString("mp_franchise_ranking_formatter", isPlaced ? Strings::getOrdinalFor(ranking) : "–", points));
}

}  // namespace torvek

#include "moc_FranchiseCell.cpp"
