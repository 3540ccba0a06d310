#pragma once

#include <deque>
#include <string>

namespace torvek {

class IToastView {
public:
    // Shows the text for a while, then calls ToastService::OnToastHidden.
    virtual void SetText(const std::string& text) = 0;

protected:
    virtual ~IToastView() = default;
};

// Shows short messages one at a time, in the order asked. Main thread only.
class ToastService {
public:
    static ToastService& Instance();
    static void Toaster(const std::string& text, bool shouldTranslate);

    void Toast(std::string text);

    // A view passes null before it is destroyed. While there is none, the messages wait.
    void SetView(IToastView* newView);
    void OnToastHidden();

    const std::deque<std::string>& Waiting() const { return listQueuedMessages; }

private:
    void ShowNext();

    IToastView* view = nullptr;
    std::deque<std::string> listQueuedMessages;
    bool isDisplayingSomething = false;
};

}  // namespace torvek
