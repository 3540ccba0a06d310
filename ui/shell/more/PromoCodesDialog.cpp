/*
 * Redeems a typed code for training points and reports each outcome in a toast.
 */
#include "ui/shell/more/PromoCodesDialog.h"

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/PromoCodes.h"
#include "platform/Log.h"

namespace torvek {

void PromoCodesDialog::OnValidateClick() {
    using enum PromoCodes::Outcome;
    // Held until the coroutine ends, so a second tap while the redemption is awaited is dropped
    // and does not send the code again.
    const auto pass = redeeming.TryEnter();
    if (!pass) co_return;
    if (PromoCodeField.Text().empty()) co_return ToastWithTranslation("settings_promo_codes_empty");
    try {
        auto redemption = PromoCodes::Redeem(BasketballDataContainer::Instance().GetSeason(), PromoCodeField.Text());
        const PromoCodes::Redemption result = co_await redemption;
        if (result.outcome == Invalid) co_return ToastWithTranslation("settings_promo_codes_invalid");
        if (result.outcome == AlreadyUsed) co_return ToastWithTranslation("settings_promo_codes_already_used");

        ToastWithTranslation("settings_promo_codes_success", result.trainingPoints);
        // Only success clears the field and closes the sheet; after a refusal or an error the
        // typed code stays there to be corrected or tried again.
        PromoCodeField.SetText("");
        Hide();
    } catch (const std::exception& error) {
        Logger::LogException(error);
        ToastWithTranslation("settings_promo_codes_error");
    }
}

}  // namespace torvek

#include "moc_PromoCodesDialog.cpp"
