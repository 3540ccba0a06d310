#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/util/StringExtensions.h"
#include "platform/Task.h"
#include "ui/kit/Guarded.h"
#include "ui/kit/fields/Rows.h"
#include "ui/kit/fields/ViewFields.h"

namespace torvek {

class AbstractScreen;

// Base of every screen, card, sheet and cell. Its member functions may be coroutines, even the `void` handlers that a
// template calls; they stop when the view is gone.
class QuorvelComponent : public Group, public TaskOwner {
    Q_OBJECT

public:
    static std::string GetString(std::string_view resKey);

    template <class... Arguments>
    static std::string GetString(std::string_view resKey, const Arguments&... arguments) {
        return StringExtensions::format(GetString(resKey), arguments...);
    }

    static std::vector<std::string> GetStringArray(std::string_view resKey);

    static void Toast(const std::string& text);

    template <class... Arguments>
    static void ToastWithTranslation(std::string_view key, const Arguments&... arguments) {
        Toast(GetString(key, arguments...));
    }

    // A toast that says why a tap was refused. It goes, shown or waiting, once its screen withdraws it or leaves.
    template <class... Arguments>
    void Refuse(std::string_view key, const Arguments&... arguments) {
        RefuseWith(GetString(key, arguments...));
    }
    void WithdrawRefusals();

    static void SendEvent(std::string_view eventName);

    // The screen that this view is part of. Not known yet in a constructor.
    AbstractScreen& HostScreen();

private:
    void RefuseWith(std::string text);
};

// One row of a list. Whoever fills the list says what a tap does.
class Cell : public QuorvelComponent {
    Q_OBJECT

public:
    Q_INVOKABLE ACTS void OnClick() {
        if (onClick) onClick();
    }

    std::function<void()> onClick;
};

// A row that is a text or two, with or without a picture.
class TextCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, Text);
    VIEW(Label, Detail);
    VIEW(Picture, Image);
};

}  // namespace torvek
