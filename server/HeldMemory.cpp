/*
 * Counts bytes against one total and against a share, an eighth of it, for each address and
 * account. Only figures are kept here: no buffer is allocated. Take and TakeAnyway add to the
 * tallies under the lock and hand out a Reserve, which subtracts the same bytes again as it
 * shrinks, is assigned over or is destroyed. A Reserve points back at its HeldMemory, which must
 * therefore outlive each Reserve that still holds bytes.
 */
#include "server/HeldMemory.h"

#include <algorithm>
#include <utility>

namespace torvek::standin {

HeldMemory::HeldMemory(std::uint64_t cap) : cap(cap) {}

// The source is left with no pointer and 0 bytes, so its destructor gives nothing back and the
// bytes stay counted once.
HeldMemory::Reserve::Reserve(Reserve&& other) noexcept
    : memory(std::exchange(other.memory, nullptr)),
      bytes(std::exchange(other.bytes, 0)),
      address(std::move(other.address)),
      account(std::move(other.account)) {}

HeldMemory::Reserve& HeldMemory::Reserve::operator=(Reserve&& other) noexcept {
    if (this != &other) {
        // Given back before the address and account are overwritten, or the old bytes would be
        // subtracted from the wrong caller.
        ShrinkTo(0);
        memory = std::exchange(other.memory, nullptr);
        bytes = std::exchange(other.bytes, 0);
        address = std::move(other.address);
        account = std::move(other.account);
    }
    return *this;
}

HeldMemory::Reserve::~Reserve() {
    ShrinkTo(0);
}

void HeldMemory::Reserve::ShrinkTo(std::uint64_t kept) {
    // These fields are read before the lock is taken, so one Reserve must not be used by two
    // threads at once.
    if (!memory || kept >= bytes) return;
    const std::lock_guard guard(memory->lock);
    memory->GiveLocked(*this, bytes - kept);
}

std::optional<HeldMemory::Reserve> HeldMemory::Take(std::uint64_t bytes, const std::string& address,
                                                    const std::optional<std::string>& account) {
    Reserve reserve;
    // Zero bytes give an empty reserve, not a refusal, even when the total is full.
    if (bytes == 0) return reserve;
    const std::lock_guard guard(lock);
    const auto fits = [&](const std::map<std::string, std::uint64_t>& of, const std::string& key) {
        return HeldLocked(of, key) + bytes <= Share();
    };
    // All limits are checked before anything is added, so a refusal changes no tally. With a cap
    // of 800 the share is 100: a caller holding 60 may take 40 more, but not 41.
    if (held + bytes > cap || !fits(ofAddress, address) || (account && !fits(ofAccount, *account))) {
        return std::nullopt;
    }
    reserve.address = address;
    reserve.account = account;
    AddLocked(reserve, bytes);
    return reserve;
}

HeldMemory::Reserve HeldMemory::TakeAnyway(std::uint64_t bytes, const std::string& address,
                                           const std::optional<std::string>& account) {
    Reserve reserve;
    if (bytes == 0) return reserve;
    reserve.address = address;
    reserve.account = account;
    const std::lock_guard guard(lock);
    AddLocked(reserve, bytes);
    return reserve;
}

bool HeldMemory::HasRoom(const std::string& address, const std::optional<std::string>& account, bool mayBeLarge) const {
    const std::lock_guard guard(lock);
    if (HeldLocked(ofAddress, address) >= Share() || (account && HeldLocked(ofAccount, *account) >= Share())) {
        return false;
    }
    return held < cap || !mayBeLarge;
}

std::uint64_t HeldMemory::Held() const {
    const std::lock_guard guard(lock);
    return held;
}

std::uint64_t HeldMemory::HeldLocked(const std::map<std::string, std::uint64_t>& of, const std::string& key) const {
    const auto found = of.find(key);
    return found == of.end() ? 0 : found->second;
}

void HeldMemory::AddLocked(Reserve& reserve, std::uint64_t bytes) {
    reserve.memory = this;
    reserve.bytes += bytes;
    held += bytes;
    ofAddress[reserve.address] += bytes;
    if (reserve.account) ofAccount[*reserve.account] += bytes;
}

void HeldMemory::GiveLocked(Reserve& reserve, std::uint64_t bytes) {
    bytes = std::min(bytes, reserve.bytes);
    reserve.bytes -= bytes;
    held -= bytes;
    const auto giveFrom = [&](std::map<std::string, std::uint64_t>& of, const std::string& key) {
        const auto found = of.find(key);
        if (found == of.end()) return;
        found->second -= bytes;
        // Entries at zero are erased, so the maps hold only callers with bytes out and do not grow
        // with each address ever seen.
        if (found->second == 0) of.erase(found);
    };
    giveFrom(ofAddress, reserve.address);
    if (reserve.account) giveFrom(ofAccount, *reserve.account);
    if (reserve.bytes == 0) reserve.memory = nullptr;
}

}  // namespace torvek::standin
