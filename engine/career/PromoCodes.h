#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Task.h"

namespace torvek {

class Season;
namespace serial {
class Visitor;
}

struct PromoCode {
    void Fields(serial::Visitor& field);

    std::string Code;
    int TrainingPoints = 0;
};

// The codes that the game ships with. Each pays training points once on a device, whatever the career.
struct PromoCodes {
    static constexpr char RESOURCE[] = "Data/promoCodes";

    enum class Outcome { Paid, Invalid, AlreadyUsed };
    struct Redemption {
        Outcome outcome;
        int trainingPoints = 0;
    };

    // Pays the coach's team and saves; only then is the code recorded as used, so let one finish before the next. When
    // the season cannot be saved the task fails and nothing is paid.
    static Task<Redemption> Redeem(std::shared_ptr<Season> season, std::string code);

    // Null when none is spelled exactly so, case and blanks included.
    const PromoCode* GetCodeByCode(std::string_view code) const;
    void Fields(serial::Visitor& field);

    std::vector<PromoCode> ListPromoCodes;
};

}  // namespace torvek
