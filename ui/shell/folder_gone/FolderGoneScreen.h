#pragma once

#include <string>

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

// Takes the place of every screen once the data folder, its folder of careers or the career's own has moved or gone
// while the game ran: nothing more can be saved, so nothing more is played or shown. It says where the careers were,
// and leads to the main menu.
class FolderGoneScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Label, Title);
    VIEW(Label, Text);

    // Which folder has gone: the texts differ for the data folder, its folder of careers and one career's.
    enum class Gone { DataFolder, Careers, Career };
    static Gone WhichHasGone();
    // Where that folder was, in the player's words.
    static std::string WhereTheCareersWere();
    // The notice of the main menu and of the list of careers.
    static std::string Notice();

    void OnNavigateTo(INavigationArgs, bool) override;
    std::string_view GetScreenNameForAnalytics() const override { return {}; }
    void OnBackKey() override { OnMainMenuClick(); }

    Q_INVOKABLE void OnMainMenuClick();
};

}  // namespace torvek
