#pragma once

#include <string>
#include <vector>

#include "engine/core/GameType.h"
#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

// Stands in for the hub when some of the slot's files cannot be read. Nothing is changed until the user has chosen.
class DamagedCareerScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Label, Heading);
    VIEW(Label, Explanation);
    VIEW(Group, RestoreButton);
    VIEW(Group, PlayOnButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override { return {}; }
    void OnBackKey() override;

    Q_INVOKABLE ACTS void OnRestoreClick();
    Q_INVOKABLE ACTS void OnPlayOnClick();

    // What the damaged keys of a career of this sport held, in the player's words, as in "the league and the stadiums".
    static std::string NameDamage(const std::vector<std::string>& keys, GameType sport);
    // Whether what those keys hold is named as many things, so that the verb agrees with it.
    static bool IsMany(const std::vector<std::string>& keys, GameType sport);

private:
    void LeaveFor(std::string_view scene);

    bool canRestore = false;  // only a backup that reads whole replaces the slot
};

}  // namespace torvek
