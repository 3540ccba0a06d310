#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// The memory that the bodies being read may hold together. A body's share is reserved once, when its head is
// admitted, for all that it may bring; it is never refused for memory after that, and gives its share back when its
// request ends.
namespace torvek::standin {

class BodyMemory {
public:
    // `cap` bytes for all bodies, of which one account and one address may each hold an eighth. Every byte counts:
    // the parser keeps room for a declared body whole as soon as it begins, and many connections may be open.
    explicit BodyMemory(std::uint64_t cap);

    class Reserve {
    public:
        Reserve() = default;
        Reserve(Reserve&& other) noexcept;
        Reserve& operator=(Reserve&& other) noexcept;
        ~Reserve();

        std::uint64_t Bytes() const { return bytes; }

    private:
        friend class BodyMemory;
        BodyMemory* memory = nullptr;
        std::uint64_t bytes = 0;
        std::string address;
        std::optional<std::string> account;
    };

    // The reserve of a body of at most `bodyBytes`, for a caller at that address and, when known, of that account;
    // nothing when it would pass the cap or the caller's share.
    std::optional<Reserve> Take(std::uint64_t bodyBytes, const std::string& address,
                                const std::optional<std::string>& account);

    std::uint64_t Held() const;
    std::uint64_t Share() const { return cap / 8; }

private:
    void Give(const Reserve& reserve);

    const std::uint64_t cap;
    mutable std::mutex lock;  // of the three below
    std::uint64_t held = 0;
    std::map<std::string, std::uint64_t> ofAddress, ofAccount;
};

}  // namespace torvek::standin
