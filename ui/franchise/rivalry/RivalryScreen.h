#pragma once

#include <memory>
#include <string>

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

// One of the rival coach's seven secrets, hidden until the story gives it away.
class RivalrySecretCell : public QuorvelComponent {
    Q_OBJECT

public:
    static constexpr char LockedSprite[] = "gfx/rivalry/secret_locked";
    static constexpr char UnlockedSprite[] = "gfx/rivalry/secret_open";

    VIEW(Picture, SecretImage);
    VIEW(Label, SecretText);
    VIEW(Group, Unlocked);

    void SetSecret(const std::string& secret, bool isUnlocked);
};

// The rival coach of the story: her team, the head-to-head record, her level, how she rates the user, and the secrets
// that wins over her team bring to light.
class RivalryScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int REPUTATION_PER_LEVEL = 7;

    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamHeaderLogo);
    VIEW(Label, TeamName);
    VIEW(Label, TeamRecordLabel);
    VIEW(Label, LeveLabel);
    VIEW(Label, ReputationLabel);
    VIEW(Label, UnlockedSecretsLabel);
    VIEW(Rows, ListCells);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    void UpdateUi();

    std::shared_ptr<BasketballTeam> rivalTeam;
};

}  // namespace torvek
