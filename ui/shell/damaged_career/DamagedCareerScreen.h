#pragma once

#include <string>
#include <vector>

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

// Stands in for the hub when some of the slot's files cannot be read. Nothing is changed until the user has chosen.
class DamagedCareerScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Label, Explanation);
    VIEW(Group, PlayOnButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override { return {}; }
    void OnBackKey() override;

    Q_INVOKABLE void OnRestoreClick();
    Q_INVOKABLE void OnPlayOnClick();

    // What the damaged keys held, in the player's words, as the subject of a sentence.
    static std::string NameDamage(const std::vector<std::string>& keys);

private:
    void LeaveFor(std::string_view scene);
};

}  // namespace torvek
