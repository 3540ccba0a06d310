#pragma once

namespace torvek {
class FootballPlayer;
}

// A player's skills as grades. The two line ratings run up to 99, the others to about 80.
namespace torvek::FootballRatingHelper {

int GetPassingRating(const FootballPlayer& player);
int GetPassingRatingForDisplay(const FootballPlayer& player);  // one of four steps
int getReceivingRating(const FootballPlayer& player);
int getRunningRating(const FootballPlayer& player);
int getSacksRating(const FootballPlayer& player);
int getFieldGoalRating(const FootballPlayer& player);
int getPuntRating(const FootballPlayer& player);

int getOffenseRating(const FootballPlayer& player);
int getDefenseRating(const FootballPlayer& player);

int GetDraftRating(const FootballPlayer& player);
int GetDraftOLineRating(int lineRating);

}  // namespace torvek::FootballRatingHelper
