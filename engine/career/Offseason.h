#pragma once

// The two steps of the offseason that the coach takes. Each saves the season and the farm team, and throws when the
// career is not in its offseason.
namespace torvek::Offseason {

void Advance();

// Plays the weeks that are left, and opens the preseason.
void End();

}  // namespace torvek::Offseason
