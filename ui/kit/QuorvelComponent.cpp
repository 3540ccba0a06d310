/*
 * Gives views access to process-wide services for texts, toasts and analytics. A refusal differs
 * from a plain toast in that it carries the address of the host screen, found by walking up the
 * view's QObject parents. Withdrawing passes the same address, so it reaches the refusals of every
 * view on that screen, not just those of the caller.
 */
#include "ui/kit/QuorvelComponent.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/services/ToastService.h"
#include "engine/core/services/TranslationService.h"
#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

std::string QuorvelComponent::GetString(std::string_view resKey) {
    return std::string(TranslationService::Instance().GetString(resKey));
}

std::vector<std::string> QuorvelComponent::GetStringArray(std::string_view resKey) {
    return TranslationService::Instance().GetStringsArray(resKey);
}

void QuorvelComponent::Toast(const std::string& text) {
    ToastService::Instance().Toast(text);
}

void QuorvelComponent::RefuseWith(std::string text) {
    ToastService::Instance().Toast(std::move(text), &HostScreen());
}

void QuorvelComponent::WithdrawRefusals() {
    ToastService::Instance().Withdraw(&HostScreen());
}

void QuorvelComponent::SendEvent(std::string_view eventName) {
    // Without a sender the event is dropped.
    if (const auto& sender = DataContainer::Instance().AnalyticsSender) sender->SendEvent(eventName);
}

AbstractScreen& QuorvelComponent::HostScreen() {
    // Starts at the view itself, so a screen is its own host.
    for (QObject* view = this; view; view = view->parent()) {
        if (auto* screen = qobject_cast<AbstractScreen*>(view)) return *screen;
    }
    throw std::logic_error("This view belongs to no screen");
}

}  // namespace torvek

#include "moc_QuorvelComponent.cpp"
