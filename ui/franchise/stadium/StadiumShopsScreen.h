#pragma once

#include "ui/franchise/stadium/StadiumBaseScreen.h"

namespace torvek {

// The shops, or the decorations, that the stadium can add.
class StadiumShopsScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    VIEW(Label, ToolbarTitle);
    VIEW(Label, ListHint);
    VIEW(Rows, Content);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override { return {}; }

private:
    void UpdateUi();
    void CloseEmptyList();
    void OnShopClick(const StadiumShop& shop);

    bool isDecorationMode = false;
};

}  // namespace torvek
