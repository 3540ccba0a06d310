#pragma once

#include "engine/core/services/ToastService.h"
#include "platform/Task.h"
#include "ui/kit/fields/ViewFields.h"

namespace torvek {

// Shows the toast queue's messages for as long as it lives; drawn by MainWindow.qml.
class Toast : public IToastView, public TaskOwner {
public:
    static constexpr Clock::Milliseconds TOAST_DURATION{3000};

    Toast();
    ~Toast() override;

    void SetText(const std::string& text) override;
    void Hide() override;

    Label Message;

private:
    void HideInTime();
    void FadeOut();
};

}  // namespace torvek
