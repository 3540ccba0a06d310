#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// Memory that peers make the server hold for them: the bodies being read, and the replies waiting to be written.
// Each kind has a total, of which one account and one address may each hold an eighth, so that no caller keeps the
// others out of it.
namespace torvek::standin {

class HeldMemory {
public:
    explicit HeldMemory(std::uint64_t cap);

    // What one request holds, given back when it is let go.
    class Reserve {
    public:
        Reserve() = default;
        Reserve(Reserve&& other) noexcept;
        Reserve& operator=(Reserve&& other) noexcept;
        ~Reserve();

        std::uint64_t Bytes() const { return bytes; }
        // Gives back all but that many bytes: a reply's bytes that the connection has written are no longer held.
        void ShrinkTo(std::uint64_t kept);

    private:
        friend class HeldMemory;
        HeldMemory* memory = nullptr;
        std::uint64_t bytes = 0;
        std::string address;
        std::optional<std::string> account;
    };

    // That many bytes for a caller at that address and, when known, of that account; nothing when they would pass
    // the total or the caller's share.
    std::optional<Reserve> Take(std::uint64_t bytes, const std::string& address,
                                const std::optional<std::string>& account);
    // That many bytes, whatever is held: for what has been made already and must be given out.
    Reserve TakeAnyway(std::uint64_t bytes, const std::string& address, const std::optional<std::string>& account);

    // Whether the caller may be given more, of what may be large: it holds less than its shares, and the total is
    // not full. What is surely small is refused for the caller's shares alone.
    bool HasRoom(const std::string& address, const std::optional<std::string>& account, bool mayBeLarge) const;

    std::uint64_t Held() const;
    std::uint64_t Share() const { return cap / 8; }

private:
    std::uint64_t HeldLocked(const std::map<std::string, std::uint64_t>& of, const std::string& key) const;
    void AddLocked(Reserve& reserve, std::uint64_t bytes);
    void GiveLocked(Reserve& reserve, std::uint64_t bytes);

    const std::uint64_t cap;
    mutable std::mutex lock;  // of the three below
    std::uint64_t held = 0;
    std::map<std::string, std::uint64_t> ofAddress, ofAccount;
};

// The bodies' memory: a body's reserve is taken whole as its first bytes arrive, and it is never refused for memory
// after that.
using BodyMemory = HeldMemory;

}  // namespace torvek::standin
