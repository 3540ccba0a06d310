#include "server/BodyMemory.h"

#include <utility>

namespace torvek::standin {

BodyMemory::BodyMemory(std::uint64_t cap) : cap(cap) {}

BodyMemory::Reserve::Reserve(Reserve&& other) noexcept
    : memory(std::exchange(other.memory, nullptr)),
      bytes(std::exchange(other.bytes, 0)),
      address(std::move(other.address)),
      account(std::move(other.account)) {}

BodyMemory::Reserve& BodyMemory::Reserve::operator=(Reserve&& other) noexcept {
    if (this != &other) {
        if (memory) memory->Give(*this);
        memory = std::exchange(other.memory, nullptr);
        bytes = std::exchange(other.bytes, 0);
        address = std::move(other.address);
        account = std::move(other.account);
    }
    return *this;
}

BodyMemory::Reserve::~Reserve() {
    if (memory) memory->Give(*this);
}

std::optional<BodyMemory::Reserve> BodyMemory::Take(std::uint64_t bodyBytes, const std::string& address,
                                                    const std::optional<std::string>& account) {
    Reserve reserve;
    reserve.bytes = bodyBytes;
    if (reserve.bytes == 0) return reserve;
    const std::lock_guard guard(lock);
    const auto fits = [&](const std::map<std::string, std::uint64_t>& of, const std::string& key) {
        const auto found = of.find(key);
        return (found == of.end() ? 0 : found->second) + reserve.bytes <= Share();
    };
    if (held + reserve.bytes > cap || !fits(ofAddress, address) || (account && !fits(ofAccount, *account))) {
        return std::nullopt;
    }
    held += reserve.bytes;
    ofAddress[address] += reserve.bytes;
    if (account) ofAccount[*account] += reserve.bytes;
    reserve.memory = this;
    reserve.address = address;
    reserve.account = account;
    return reserve;
}

std::uint64_t BodyMemory::Held() const {
    const std::lock_guard guard(lock);
    return held;
}

void BodyMemory::Give(const Reserve& reserve) {
    const std::lock_guard guard(lock);
    held -= reserve.bytes;
    const auto giveFrom = [&](std::map<std::string, std::uint64_t>& of, const std::string& key) {
        const auto found = of.find(key);
        if (found == of.end()) return;
        found->second -= reserve.bytes;
        if (found->second == 0) of.erase(found);
    };
    giveFrom(ofAddress, reserve.address);
    if (reserve.account) giveFrom(ofAccount, *reserve.account);
}

}  // namespace torvek::standin
