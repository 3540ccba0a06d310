/*
 * Loads the tuning curves once for the process and reads values off them by linear interpolation.
 */
#include "engine/football/match/RandomCurvesInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Numbers.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

struct LoadedCurves {
    const RandomCurvesInstance curves = JsonConverter::FromResFile<RandomCurvesInstance>("Data/curves");
};

}  // namespace

// With values 0, 1 and 4, a draw of 0.6 lands at place 1.2 and gives 1 + 0.2 * 3 = 1.6. Draws
// outside 0 to 1 are clamped, the min keeps a draw of 1 on the last value, and an empty curve
// throws.
double RandomCurvesInstance::Curve::Evaluate(double at) const {
    const int last = static_cast<int>(values.size()) - 1;
    const double place = std::clamp(at, 0.0, 1.0) * last;
    const int before = ToInt(place);
    return std::lerp(values.at(before), values.at(std::min(before + 1, last)), place - before);
}

void RandomCurvesInstance::Curve::Fields(serial::Visitor& field) {
    field("values", values);
}

const RandomCurvesInstance& RandomCurvesInstance::Instance() {
    return ProcessWide<LoadedCurves>().curves;
}

void RandomCurvesInstance::Fields(serial::Visitor& field) {
    field("ExponentialCurveTo2", ExponentialCurveTo2);
}

}  // namespace torvek
