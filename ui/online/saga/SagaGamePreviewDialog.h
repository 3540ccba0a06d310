/*
 * Declares the sheet of a level along with the wallet ids of the saga items. It works on borrowed
 * objects: the level and progression come through Show, and the map screen through a public
 * pointer.
 */
#pragma once

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class MpSagaMapScreen;
class SagaProgression;
struct MpSagaMap;
struct MpSagaMapLevel;

// The sheet of a level before its game: the club, the series so far, and the saga items to help with it.
class SagaGamePreviewDialog : public GameBottomSheet {
    Q_OBJECT

public:
    // These strings are the keys under which the wallet counts and uses the items, so they must
    // match the item ids there.
    static constexpr char SAGA_RESET_ITEM[] = "reset";
    static constexpr char SAGA_AUTO_WIN_ITEM[] = "autowin";
    static constexpr char SAGA_EASY_MODE_ITEM[] = "easy_mode";
    static constexpr char SAGA_LEGEND_ITEM[] = "legend";

    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, Modifiers);
    VIEW(Label, SeriesState);
    VIEW(Group, PlayButton);
    VIEW(Label, ResetCount);
    VIEW(Label, AutoWinCount);
    VIEW(Label, EasyModeCount);
    VIEW(Label, LegendCount);
    VIEW(Group, ResetParticles);
    VIEW(Group, AutoWinParticles);
    VIEW(Group, EasyModeParticles);
    VIEW(Group, LegendParticles);
    VIEW(Group, EasyModeActive);
    VIEW(Group, LegendActive);

    void Show(const MpSagaMap& map, const MpSagaMapLevel& level, SagaProgression& sagaProgression);
    void UpdateUi();

    Q_INVOKABLE ACTS void OnResetClick();
    void OnLegendItemUsed();
    void OnEasyModeItemUsed();

    // Set this before Show; while it is null, the play button is disabled and both "active" marks
    // are hidden.
    MpSagaMapScreen* SagaScreen = nullptr;
    // Null until the first Show. UpdateUi does nothing while the level or progression is missing,
    // and OnResetClick does nothing without a progression.
    const MpSagaMap* currentMap = nullptr;
    const MpSagaMapLevel* currentLevel = nullptr;
    SagaProgression* sagaProgression = nullptr;
};

}  // namespace torvek
