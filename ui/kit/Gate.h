#pragma once

#include <memory>
#include <utility>

namespace torvek {

// Lets one run of a handler through at a time, so that a second tap while the first still waits does nothing:
//     const auto pass = gate.TryEnter();
//     if (!pass) co_return;
class Gate {
public:
    using Pass = std::shared_ptr<const void>;

    // Null while an earlier pass is still held.
    [[nodiscard]] Pass TryEnter() {
        if (IsBusy()) return nullptr;
        Pass pass = std::make_shared<char>();
        current = pass;
        return pass;
    }

    bool IsBusy() const { return !current.expired(); }

private:
    std::weak_ptr<const void> current;
};

}  // namespace torvek
