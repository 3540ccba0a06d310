/*
 * Queues messages and hands them to the view through ShowNext, which waits until OnToastHidden
 * reports the view free.
 */
#include "engine/core/services/ToastService.h"

#include <algorithm>
#include <utility>

#include "engine/core/services/TranslationService.h"
#include "platform/ProcessWide.h"

namespace torvek {

ToastService& ToastService::Instance() {
    return ProcessWide<ToastService>();
}

void ToastService::Toaster(const std::string& text, bool shouldTranslate) {
    Instance().Toast(shouldTranslate ? TranslationService::Instance().GetString(text) : text);
}

// Sameness goes by text alone: a repeat with another cause is dropped and the first cause stays in
// force.
void ToastService::Toast(std::string text, const void* cause) {
    const auto isSame = [&](const Message& message) { return message.text == text; };
    if ((shown && isSame(*shown)) || std::ranges::any_of(listQueuedMessages, isSame)) return;
    listQueuedMessages.push_back({std::move(text), cause});
    ShowNext();
}

void ToastService::Withdraw(const void* cause) {
    // Messages without a cause hold null, so a null here would withdraw them all.
    if (!cause) return;
    std::erase_if(listQueuedMessages, [&](const Message& message) { return message.cause == cause; });
    if (!shown || shown->cause != cause) return;
    // Reset before Hide, which may call OnToastHidden at once and put the next message in `shown`.
    // The display flag stays set until that call, so nothing new appears too early.
    shown.reset();
    if (view) view->Hide();
}

void ToastService::SetView(IToastView* newView) {
    view = newView;
    OnToastHidden();  // a toast that was showing went with its view
}

void ToastService::OnToastHidden() {
    shown.reset();
    isDisplayingSomething = false;
    ShowNext();
}

std::vector<std::string> ToastService::Waiting() const {
    std::vector<std::string> texts;
    for (const Message& message : listQueuedMessages) texts.push_back(message.text);
    return texts;
}

void ToastService::ShowNext() {
    if (isDisplayingSomething || !view || listQueuedMessages.empty()) return;
    shown = std::move(listQueuedMessages.front());
    listQueuedMessages.pop_front();
    // Set before SetText, so that a view that calls back at once is not marked busy afterwards.
    isDisplayingSomething = true;
    view->SetText(shown->text);
}

}  // namespace torvek
