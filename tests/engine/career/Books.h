#pragma once

namespace torvek {
class BasketballSeason;
}

namespace torvek::test {

// Works the standings out anew from the stored games of a complete season, and checks the league against them.
void ExpectBooksToAddUp(BasketballSeason& season);

// Nobody is in two places, and every team can play.
void ExpectSoundRosters(BasketballSeason& season);

}  // namespace torvek::test
