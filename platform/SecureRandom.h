#pragma once

#include <string>

// Randomness from the operating system, for what must not be guessed or be the same on two devices. It ignores the
// seed, leaves a career's dice alone, and may be used from any thread.
namespace torvek::SecureRandom {

// A random UUID, in lower case.
std::string GenerateId();

}  // namespace torvek::SecureRandom
