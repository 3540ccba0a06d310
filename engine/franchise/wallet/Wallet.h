#pragma once

#include <string>

#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

// The device's saga tokens and saga items, shared by every career. What is not in a map counts as 0.
class Wallet final : public serial::Record {
public:
    SERIAL_RECORD();

    long GetCurrencyAmount(const std::string& id) const;
    void AddCurrency(const std::string& id, long bonus);  // negative to pay; no floor
    int GetItemsCount(const std::string& id) const;
    void AddItem(const std::string& id);
    // False when none is held. An item used up keeps its entry, at 0.
    bool RemoveItem(const std::string& id);

    OrderedMap<std::string, long> MapCurrencyIdAndMoney;
    OrderedMap<std::string, int> MapItemIdAndCount;
};

}  // namespace torvek
