#pragma once

namespace torvek::BasketGameConsts {

inline constexpr int QUARTER_DURATION = 540;  // seconds; an overtime period is as long
inline constexpr int TIMEOUTS_START_NUMBER = 7;
inline constexpr double ASSISTED_SHOT_PERCENTAGE = 0.45;

}  // namespace torvek::BasketGameConsts
