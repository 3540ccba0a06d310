/*
 * Shows the toast service's current message and tells the service when it has faded, whether its
 * time ran out or Hide cut it short.
 */
#include "ui/kit/overlays/Toast.h"

#include "ui/kit/theme/Theme.h"

namespace torvek {

Toast::Toast() {
    Message.SetVisible(false);
    ToastService::Instance().SetView(this);
}

Toast::~Toast() {
    ToastService::Instance().SetView(nullptr);
}

void Toast::SetText(const std::string& text) {
    Message.SetText(text);
    Message.SetVisible(true);
    HideInTime();
}

void Toast::Hide() {
    CancelTasks();  // the wait of the text that goes now
    FadeOut();
}

void Toast::HideInTime() {
    co_await Delay(TOAST_DURATION);
    FadeOut();
}

void Toast::FadeOut() {
    Message.SetVisible(false);
    // The service is told 250 ms after the message goes invisible, not at once.
    co_await Delay(Clock::Milliseconds(Theme::mediumTime()));
    ToastService::Instance().OnToastHidden();
}

}  // namespace torvek
