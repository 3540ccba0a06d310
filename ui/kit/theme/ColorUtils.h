#pragma once

#include <QColor>
#include <string_view>

// The palette. Templates read the same colours through Theme.
namespace torvek::ColorUtils {

inline constexpr QColor BackgroundColor{0x0f, 0x13, 0x1b};
inline constexpr QColor CardColor{0x1a, 0x20, 0x2c};
inline constexpr QColor SheetColor{0x21, 0x28, 0x37};
inline constexpr QColor LineColor{0x2a, 0x32, 0x42};
inline constexpr QColor BrightTextColor{0xf2, 0xf4, 0xf8};
inline constexpr QColor TextColor{0x98, 0xa2, 0xb6};
inline constexpr QColor PrimaryColor{0xe8, 0x59, 0x0c};  // the accent until there is a coach team

inline constexpr QColor GreenChipColor{0x40, 0xc0, 0x57};
inline constexpr QColor YellowChipColor{0xf2, 0xc0, 0x37};
inline constexpr QColor OrangeChipColor{0xff, 0x92, 0x2b};
inline constexpr QColor RedChipColor{0xfa, 0x52, 0x52};
inline constexpr QColor DisabledGreyColor{0x6b, 0x75, 0x89};

inline constexpr QColor LeaguePlatiniumColor{0x8e, 0xe3, 0xef};
inline constexpr QColor LeagueGoldColor{0xf5, 0xb8, 0x2e};
inline constexpr QColor LeagueEliteColor{0xb1, 0x97, 0xfc};
inline constexpr QColor LeagueMediumColor{0x4d, 0xab, 0xf7};
inline constexpr QColor LeagueRookieColor{0xc7, 0x92, 0x6b};

// "#RRGGBB", "#RRGGBBAA" or a colour's name; anything else gives transparent black.
QColor ParseColor(std::string_view hex);

// The colour, lightened as far as it takes to stand out on the dark background.
QColor Legible(const QColor& color);

// The text colour that reads best on `fill`.
QColor TextOn(const QColor& fill);

}  // namespace torvek::ColorUtils
