#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace torvek {

class IToastView {
public:
    // Shows the text for a while, then calls ToastService::OnToastHidden.
    virtual void SetText(const std::string& text) = 0;
    // Hides the text shown before its time, then calls ToastService::OnToastHidden.
    virtual void Hide() = 0;

protected:
    virtual ~IToastView() = default;
};

// Shows short messages one at a time, in the order asked. A message that is showing or waiting is not asked again, and
// one given with a cause goes, shown or waiting, when its cause is withdrawn. Main thread only.
class ToastService {
public:
    static ToastService& Instance();
    static void Toaster(const std::string& text, bool shouldTranslate);

    // `cause` is anything that can later say that the message no longer holds, a screen that refused a tap for one.
    void Toast(std::string text, const void* cause = nullptr);
    void Withdraw(const void* cause);

    // A view passes null before it is destroyed. While there is none, the messages wait.
    void SetView(IToastView* newView);
    void OnToastHidden();

    std::vector<std::string> Waiting() const;

private:
    struct Message {
        std::string text;
        const void* cause = nullptr;
    };

    void ShowNext();

    IToastView* view = nullptr;
    std::deque<Message> listQueuedMessages;
    std::optional<Message> shown;        // until it is hidden or withdrawn
    bool isDisplayingSomething = false;  // until the view has hidden it
};

}  // namespace torvek
