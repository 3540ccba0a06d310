#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// One article, set as a page of the league's newspaper.
class KelvarScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Picture, HeaderBackground);
    VIEW(Label, Edition);
    VIEW(Label, ArticleTitle);
    VIEW(Label, ArticleContent);
    VIEW(Label, ArticleAuthor);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;
};

}  // namespace torvek
