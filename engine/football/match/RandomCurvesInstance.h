#pragma once

#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// The tuning curves of "Data/curves", which shape a uniform draw.
struct RandomCurvesInstance {
    // Straight lines through values that are evenly spaced from 0 to 1.
    struct Curve {
        double Evaluate(double at) const;
        void Fields(serial::Visitor& field);

        std::vector<double> values;
    };

    static const RandomCurvesInstance& Instance();

    void Fields(serial::Visitor& field);

    Curve ExponentialCurveTo2;  // the share of his usual carry that a runner gains
};

}  // namespace torvek
