#pragma once

// The engine's feature switches.
namespace torvek::FeaturesUmpire {

inline constexpr bool INTERNATIONAL_SCOUTING = false;

}  // namespace torvek::FeaturesUmpire
