#include "engine/core/services/ToastService.h"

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

void ToastService::Toast(std::string text) {
    listQueuedMessages.push_back(std::move(text));
    ShowNext();
}

void ToastService::SetView(IToastView* newView) {
    view = newView;
    OnToastHidden();  // a toast that was showing went with its view
}

void ToastService::OnToastHidden() {
    isDisplayingSomething = false;
    ShowNext();
}

void ToastService::ShowNext() {
    if (isDisplayingSomething || !view || listQueuedMessages.empty()) return;
    const std::string text = std::move(listQueuedMessages.front());
    listQueuedMessages.pop_front();
    isDisplayingSomething = true;
    view->SetText(text);
}

}  // namespace torvek
