/*
 * Redeems a code from the list that ships with the game. The points are paid in memory and saved
 * before the code is recorded, so a failed save does not use the code up.
 */
#include "engine/career/PromoCodes.h"

#include <algorithm>

#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {

// The season and the code are taken by value, so the coroutine's own copies last across its
// awaits.
Task<PromoCodes::Redemption> PromoCodes::Redeem(std::shared_ptr<Season> season, std::string code) {
    DataContainer& data = DataContainer::Instance();
    const auto shipped = JsonConverter::FromResFile<PromoCodes>(RESOURCE);
    const PromoCode* promo = shipped.GetCodeByCode(code);
    if (!promo) co_return Redemption{Outcome::Invalid};
    if (data.HasUsedPromoCode(code)) co_return Redemption{Outcome::AlreadyUsed};

    const auto coachTeam = season->getTeamById(data.getPlayerTeamId());
    Require(coachTeam, "the coach's team").AddTrainingPoints(promo->TrainingPoints);
    try {
        auto saving = TorvekEngine::SaveSeasonAndPlayerAsync(*season, false);
        co_await saving;
    } catch (...) {
        // Takes the points back from the team in memory, or a later save would write a payment
        // that was reported as failed.
        coachTeam->AddTrainingPoints(-promo->TrainingPoints);
        throw;
    }
    auto recording = data.UsePromoCode(code);
    co_await recording;
    co_return Redemption{Outcome::Paid, promo->TrainingPoints};
}

const PromoCode* PromoCodes::GetCodeByCode(std::string_view code) const {
    // The result points into ListPromoCodes, so it is good only while that list lives unchanged;
    // Redeem keeps the list in a local until it ends.
    const auto found = std::ranges::find(ListPromoCodes, code, &PromoCode::Code);
    return found == ListPromoCodes.end() ? nullptr : &*found;
}

void PromoCode::Fields(serial::Visitor& field) {
    field("Code", Code);
    field("TrainingPoints", TrainingPoints);
}

void PromoCodes::Fields(serial::Visitor& field) {
    field("ListPromoCodes", ListPromoCodes);
}

}  // namespace torvek
