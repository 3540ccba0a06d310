#pragma once

// The odds of a head-to-head match-up, from the success rates of its two sides. Nothing is checked: rates that leave
// nothing to divide by give NaN.
namespace torvek::SkarvellingStatsHelper {

// The chance that a side with the rate `pa` beats one with the rate `pb`.
inline double getLog5Probability(double pa, double pb) {
    return (pa - pa * pb) / (pa + pb - 2 * pa * pb);
}

// The rate of an event that one side causes at `pa` and the other allows at `pb`, in a league that averages `avg`.
inline double getAdvancedLog5Probability(double pa, double pb, double avg) {
    const double happens = pa * pb / avg;
    const double fails = (1 - pa) * (1 - pb) / (1 - avg);
    return happens / (happens + fails);
}

inline double getBasicProbability(double max, double min) {
    return max / (1 - min + max);
}

inline double getAverage(double pa, double pb) {
    return (pa + pb) * 0.5;
}

}  // namespace torvek::SkarvellingStatsHelper
