#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Who of the connections that come is given a place among the open ones, who waits for one and in what order, who is
// refused for its address, and how many of the open ones are still to make room. It knows no socket and no thread:
// the listener holds the connections by their ids and asks it under its own lock, so the rules can be tried alone.
namespace torvek::standin {

class Placement {
public:
    using Id = std::uint64_t;
    using Clock = std::chrono::steady_clock;

    struct Room {
        std::size_t open = 1;           // places at once
        std::size_t waiting = 1;        // that wait for one, at most: past them no more are taken
        std::size_t fromAnAddress = 1;  // open and waiting together, of one address
    };

    // The files that the listener holds of its own on that many lanes, beyond its connections: each thread's queue
    // has its own poller, its wake-up and its timers, and the accepting has one more, with the socket it listens on.
    static constexpr std::size_t FILES_OF_A_LANE = 3;
    static constexpr std::size_t OwnFiles(std::size_t lanes) { return FILES_OF_A_LANE * (lanes + 1) + 1; }
    // Of the file limit, for the database, its log and the process's own.
    static constexpr std::size_t FILES_KEPT = 64;
    // Refused connections that are given time to take in their refusal, at once; each holds a file meanwhile.
    static constexpr std::size_t MOST_REFUSING = 64;
    static constexpr std::size_t MOST_WAITING = 1024;

    // The room that a file limit leaves, on that many lanes: the open connections, and those that wait, which may
    // take half of what is kept for the database; the listener's own files and the refused ones are set aside.
    static Room Within(std::size_t files, std::size_t maxConnections, std::size_t fromAnAddress, std::size_t lanes);

    explicit Placement(Room room);

    enum class Arrival { Placed, Waits, Refused };  // refused: its address holds all that it may
    // One comes from that address, or from a trusted proxy (none), which is not capped.
    Arrival Arrive(Id id, const std::optional<std::string>& address, Clock::time_point opened);
    // An open one has ended; its place goes to the next that waits, whose id is given.
    std::optional<Id> Leave(Id id);
    // Those that came before that time and still wait, taken out of the queue: they are to be told to come again.
    std::vector<Id> TakeWaitingSince(Clock::time_point before);
    // All that wait, taken out: the server stops.
    std::vector<Id> TakeAllWaiting();
    std::optional<Clock::time_point> LongestWaiting() const;  // when the first still waiting came

    // Open connections asked to make room, and not yet gone: one more is asked for each that waits beyond them.
    std::size_t StillToAsk() const { return queue.size() > asked ? queue.size() - asked : 0; }
    void Asked(std::size_t count) { asked += count; }
    void Declined() { asked -= std::min<std::size_t>(asked, 1); }

    // The places that the address of that open one holds: none for a trusted proxy.
    std::size_t HeldBy(Id id) const {
        const auto found = open.find(id);
        return found != open.end() && found->second ? found->second->open : 0;
    }

    bool IsFull() const { return queue.size() >= room.waiting; }  // none more is taken until a place is free
    bool IsPressed() const { return !queue.empty(); }
    std::size_t OpenCount() const { return open.size(); }
    std::size_t WaitingCount() const { return queue.size(); }
    const Room& RoomOf() const { return room; }

    // An open connection as it tells how quiet it has been: whether it has been answered before, and since when (in
    // steady ticks) it has waited for a request or for more of one.
    template <class Who>
    struct Quiet {
        bool served = false;
        Clock::rep since = 0;
        Who who{};
        bool operator<(const Quiet& other) const { return served != other.served ? !served : since < other.since; }
    };
    // A connection that has just been heard from does not make room; nor one still to send its first request, for a
    // shorter while, for a caller's request comes in one go.
    static constexpr auto MIN_QUIET = std::chrono::seconds(1);
    static constexpr auto MIN_QUIET_FIRST = std::chrono::milliseconds(250);

    // Keeps in `all` the `count` quietest of those quiet enough to make room, first those that have yet to finish a
    // request and only then the kept-alive ones, whose callers have shown themselves, each the longest quiet first.
    // Gives when another of the rest will be quiet enough, if one will.
    template <class Who>
    static std::optional<Clock::time_point> Quietest(std::vector<Quiet<Who>>& all, std::size_t count,
                                                     Clock::time_point now);

    // The quiet that a look over the open connections found beyond those that it asked at once, kept for those that
    // come after it: each that waits asks the next of them then and there, rather than waiting for another look, so a
    // caller is placed as soon as one quiet connection can close, and the looks, which go over every open connection,
    // are few. One that has been heard from since it was found, or is gone, is passed over; none is found quieter
    // meanwhile, but one still to send its first request may grow quiet enough to go before a kept-alive one, so a
    // kept-alive one is given only until then.
    template <class Who>
    class Spare {
    public:
        // Those that a look kept, the quietest first, and when another open connection may be quiet enough.
        void Keep(const std::vector<Quiet<Who>>& quietestFirst, std::size_t from, Clock::time_point servedUntil);
        // The quietest still as it was found, by `isAsFound(one)`; nothing when a look is wanted first.
        template <class IsAsFound>
        std::optional<Who> Next(Clock::time_point now, IsAsFound isAsFound);
        std::size_t Size() const { return kept.size(); }
        void Clear() { kept.clear(); }

    private:
        std::vector<Quiet<Who>> kept;  // the quietest last
        Clock::time_point servedUntil;
    };

private:
    struct Share {
        std::string address;
        std::size_t open = 0, waiting = 0;
    };
    struct Waiting {
        Id id;
        Share* share;  // none for a trusted proxy
        Clock::time_point opened;
    };

    Share* ShareOf(const std::optional<std::string>& address);
    void LetGoOf(Share* share);
    Waiting Next();

    Room room;
    std::unordered_map<std::string, Share> shares;  // whose members stay in place as it grows
    std::unordered_map<Id, Share*> open;
    // Those that wait, first come first placed; but one from an address that held no place when it came goes before
    // every one from an address that held some, so that no address that keeps places filled makes everyone else wait
    // behind its own. Each line is in the order of coming.
    struct Queue {
        std::deque<Waiting> first, rest;
        std::size_t size() const { return first.size() + rest.size(); }
        bool empty() const { return first.empty() && rest.empty(); }
    } queue;
    std::size_t asked = 0;
};

template <class Who>
std::optional<Placement::Clock::time_point> Placement::Quietest(std::vector<Quiet<Who>>& all, std::size_t count,
                                                                Clock::time_point now) {
    const auto enough = [now](bool served) {
        return (now - (served ? Clock::duration(MIN_QUIET) : Clock::duration(MIN_QUIET_FIRST))).time_since_epoch();
    };
    const Clock::rep before = enough(true).count(), beforeFirst = enough(false).count();
    std::optional<Clock::time_point> soonest;
    const auto notYet = [&](const Quiet<Who>& one) {
        if (one.since < (one.served ? before : beforeFirst)) return false;
        const auto gap = one.served ? Clock::duration(MIN_QUIET) : Clock::duration(MIN_QUIET_FIRST);
        const Clock::time_point ready = Clock::time_point(Clock::duration(one.since)) + gap;
        soonest = soonest ? std::min(*soonest, ready) : ready;
        return true;
    };
    all.erase(std::remove_if(all.begin(), all.end(), notYet), all.end());
    const std::size_t kept = std::min(count, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept), all.end());
    all.resize(kept);
    return soonest;
}

template <class Who>
void Placement::Spare<Who>::Keep(const std::vector<Quiet<Who>>& quietestFirst, std::size_t from,
                                 Clock::time_point until) {
    kept.assign(quietestFirst.rbegin(),
                quietestFirst.rend() - static_cast<std::ptrdiff_t>(std::min(from, quietestFirst.size())));
    servedUntil = until;
}

template <class Who>
template <class IsAsFound>
std::optional<Who> Placement::Spare<Who>::Next(Clock::time_point now, IsAsFound isAsFound) {
    while (!kept.empty()) {
        const Quiet<Who>& next = kept.back();
        if (next.served && now >= servedUntil) {
            kept.clear();
            break;
        }
        const std::optional<Who> found = isAsFound(next) ? std::optional<Who>(next.who) : std::nullopt;
        kept.pop_back();
        if (found) return found;
    }
    return std::nullopt;
}

}  // namespace torvek::standin
