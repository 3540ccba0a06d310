/*
 * Holds currency amounts and item counts in two maps by id, which are also exactly what is stored.
 * Changes stay in memory here; saving is left to the owner.
 */
#include "engine/franchise/wallet/Wallet.h"

#include "engine/core/util/Numbers.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType Wallet::RECORD_TYPE = serial::RecordType::Of<Wallet>("TorvekEngine20.Economics.Wallet");

long Wallet::GetCurrencyAmount(const std::string& id) const {
    // Uses find because the index operator would add an entry for each id merely asked about.
    const auto found = MapCurrencyIdAndMoney.find(id);
    return found != MapCurrencyIdAndMoney.end() ? found->second : 0;
}

void Wallet::AddCurrency(const std::string& id, long bonus) {
    // An id seen for the first time starts at 0. A bonus of -30 on 50 leaves 20.
    long& money = MapCurrencyIdAndMoney[id];
    money = AddSaturated(money, bonus);
}

int Wallet::GetItemsCount(const std::string& id) const {
    const auto found = MapItemIdAndCount.find(id);
    return found != MapItemIdAndCount.end() ? found->second : 0;
}

void Wallet::AddItem(const std::string& id) {
    int& count = MapItemIdAndCount[id];
    count = AddSaturated(count, 1);
}

bool Wallet::RemoveItem(const std::string& id) {
    // Also guarantees that the entry below exists. With one held, the first call leaves 0 and
    // returns true, and the second returns false.
    if (GetItemsCount(id) <= 0) return false;
    MapItemIdAndCount[id] -= 1;
    return true;
}

void Wallet::Fields(serial::Visitor& field) {
    field("MapCurrencyIdAndMoney", MapCurrencyIdAndMoney);
    field("MapItemIdAndCount", MapItemIdAndCount);
}

}  // namespace torvek
