#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"
#include "ui/kit/widgets/StatsChip.h"

namespace torvek {

class UniversityData;
struct UniversityMetadata;

// One college program: who it is, where it ranks, and how well the coach knows its head coach. Friendship is bought
// with the points that each draft brings, and opens the program's secrets level by level.
class UniversityScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Group, Toolbar);
    VIEW(Group, MenuButton);
    VIEW(Label, UniversityTitle);
    VIEW(Label, UniversityName);
    VIEW(Group, UniversityIcon);
    VIEW(Label, UniversityMotto);
    VIEW(Label, UniversityDescription);
    VIEW(Label, UniversityRanking);
    VIEW(Label, CoachName);
    VIEW(Label, CoachStatus);
    VIEW(Label, CoachYears);
    VIEW(Progress, Friendship);
    VIEW(Label, FriendshipPoints);
    VIEW(StatsChip, FirstCharacChip);
    VIEW(StatsChip, SecondCharacChip);
    VIEW(GameBottomSheet, FriendshipDialog);
    VIEW(Label, FriendshipHint);
    VIEW(Group, FriendshipValidateButton);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnImproveFriendshipClick();
    Q_INVOKABLE ACTS void OnValidateFriendshipClick();

private:
    void UpdateUi();
    void SetSpecialtyChip(StatsChip& chip, const std::vector<std::string>& specialties, int strategy,
                          bool isFirstSpecialty);

    const UniversityMetadata* metadata = nullptr;
    std::shared_ptr<UniversityData> university;
};

}  // namespace torvek
