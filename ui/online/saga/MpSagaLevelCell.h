#pragma once

#include <string>
#include <vector>

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class BasketGameConfig;
class BasketballTeam;
class GlobalPlayerProfile;
class SagaProgression;
struct MpSagaMap;
struct MpSagaMapLevel;

// A level of a saga map: the club to beat, its rules, its stars, and the state of the series being played on it.
class MpSagaLevelCell : public Cell {
    Q_OBJECT

public:
    static constexpr double DISABLED_ALPHA = 0.7;

    VIEW(Group, LogoBackground);
    VIEW(Picture, TeamLogo);
    VIEW(Label, LevelName);
    VIEW(Label, Modifiers);
    VIEW(Label, Progression);
    VIEW(Progress, Stars);  // a third a star
    VIEW(Group, Button);
    VIEW(Group, BossMark);

    void SetLevel(const BasketballTeam& coachTeam, const GlobalPlayerProfile& userProfile, const MpSagaMap& map,
                  const MpSagaMapLevel& level, int levelIndex, const std::vector<int>& mapStarsProgression);

    static std::string GetModifiersLabel(const BasketGameConfig& gameConfig);
    static std::string GetProgressionLabel(const BasketballTeam& coachTeam, const SagaProgression& sagaProgression,
                                           const MpSagaMapLevel& level);

    const MpSagaMapLevel* Level = nullptr;
};

}  // namespace torvek
