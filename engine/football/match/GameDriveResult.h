#pragma once

#include <string_view>

namespace torvek {

// How one play ended.
struct GameDriveResult {
    static constexpr int TYPE_PASS_FAILED = 0;
    static constexpr int TYPE_PASS_SUCCESSFUL = 1;
    static constexpr int TYPE_RECEPTION_FAILED = 2;
    static constexpr int TYPE_PASS_AND_RUSH = 3;  // also any run that gained yards
    static constexpr int TYPE_SACK = 4;
    static constexpr int TYPE_INTERCEPTION = 5;
    static constexpr int TYPE_TOUCHDOWN = 6;  // no play gives this or the next: see isTouchDown
    static constexpr int TYPE_RUSH = 7;
    static constexpr int TYPE_RUSH_FAILED = 8;
    static constexpr int TYPE_PUNT = 9;
    static constexpr int TYPE_FG = 10;

    bool IsSuccess() const {
        return actionType == TYPE_PASS_SUCCESSFUL || actionType == TYPE_PASS_AND_RUSH || actionType == TYPE_TOUCHDOWN ||
               actionType == TYPE_RUSH || isFieldGoal;
    }

    int actionType = TYPE_PASS_FAILED;
    std::string_view actionTitle;  // both are literals
    std::string_view actionText;
    bool isTouchDown = false;
    bool isFieldGoal = false;  // and it was good
};

}  // namespace torvek
