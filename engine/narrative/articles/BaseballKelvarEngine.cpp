#include "engine/narrative/articles/BaseballKelvarEngine.h"

namespace torvek {}  // namespace torvek
