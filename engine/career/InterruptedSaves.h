#pragma once

// A career is several files, and the process may die between two of them. The season's file says what has happened;
// this brings the others into line with it.
namespace torvek::InterruptedSaves {

// Changes nothing in a slot that is sound or empty.
void Mend();

}  // namespace torvek::InterruptedSaves
