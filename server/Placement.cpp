/*
 * Counts places and hands them out: a connection that arrives is placed, queued or refused, and
 * each place given back goes straight to the next in the queue. Open connections and queue entries
 * point to a shared tally per address, which must live as long as either does. A queue therefore
 * exists only while every place is taken.
 */
#include "server/Placement.h"

#include <utility>

namespace torvek::standin {

Placement::Room Placement::Within(std::size_t files, std::size_t maxConnections, std::size_t fromAnAddress,
                                  std::size_t lanes) {
    const std::size_t aside = FILES_KEPT + OwnFiles(lanes) + MOST_REFUSING;
    Room room;
    room.fromAnAddress = std::max<std::size_t>(fromAnAddress, 1);
    // With 4 lanes 144 files are set aside, so a limit of 1024 leaves 880 open and 32 waiting. A
    // limit of 200 is too small for that and gives 100 open and 1 waiting.
    room.open = std::max<std::size_t>(1, std::min(maxConnections, files > 2 * aside ? files - aside : files / 2));
    if (files == SIZE_MAX) {
        room.waiting = MOST_WAITING;
    } else {
        const std::size_t taken = room.open + aside - FILES_KEPT / 2;
        room.waiting = std::clamp<std::size_t>(files > taken ? files - taken : 0, 1, MOST_WAITING);
    }
    return room;
}

Placement::Placement(Room room) : room(room) {}

Placement::Share* Placement::ShareOf(const std::optional<std::string>& address) {
    if (!address) return nullptr;
    return &shares.try_emplace(*address, Share{*address}).first->second;
}

void Placement::LetGoOf(Share* share) {
    if (share && share->open == 0 && share->waiting == 0) shares.erase(share->address);
}

Placement::Arrival Placement::Arrive(Id id, const std::optional<std::string>& address, Clock::time_point opened) {
    Share* const share = ShareOf(address);
    // As the cap is at least 1, a tally just made can't be refused, so no empty one is left
    // behind.
    if (share && share->open + share->waiting >= room.fromAnAddress) return Arrival::Refused;
    if (open.size() < room.open) {
        if (share) ++share->open;
        open.emplace(id, share);
        return Arrival::Placed;
    }
    if (share) ++share->waiting;
    (share && share->open > 0 ? queue.rest : queue.first).push_back(Waiting{id, share, opened});
    return Arrival::Waits;
}

Placement::Waiting Placement::Next() {
    std::deque<Waiting>& from = queue.first.empty() ? queue.rest : queue.first;
    Waiting next = from.front();
    from.pop_front();
    // The tally may now be empty, but it isn't dropped: Leave still uses the pointer to count the
    // new place.
    if (next.share) --next.share->waiting;
    return next;
}

std::optional<Placement::Id> Placement::Leave(Id id) {
    const auto found = open.find(id);
    if (found == open.end()) return std::nullopt;
    Share* const share = found->second;
    open.erase(found);
    if (share) --share->open;
    // A place given back is a place given, whether or not by one that was asked to make it.
    Declined();
    std::optional<Id> placed;
    if (!queue.empty()) {
        const Waiting next = Next();
        if (next.share) ++next.share->open;
        open.emplace(next.id, next.share);
        placed = next.id;
    }
    LetGoOf(share);
    // Requests to make room beyond those still waiting are forgotten; otherwise StillToAsk would
    // ask too few for later arrivals.
    asked = std::min(asked, queue.size());
    return placed;
}

std::vector<Placement::Id> Placement::TakeWaitingSince(Clock::time_point before) {
    std::vector<Id> taken;
    for (std::deque<Waiting>* line : {&queue.first, &queue.rest}) {
        // Each line is in order of coming, so the first one young enough ends the search.
        while (!line->empty() && line->front().opened < before) {
            Waiting gone = line->front();
            line->pop_front();
            if (gone.share) --gone.share->waiting;
            LetGoOf(gone.share);
            taken.push_back(gone.id);
        }
    }
    asked = std::min(asked, queue.size());
    return taken;
}

std::vector<Placement::Id> Placement::TakeAllWaiting() {
    return TakeWaitingSince(Clock::time_point::max());
}

std::optional<Placement::Clock::time_point> Placement::LongestWaiting() const {
    std::optional<Clock::time_point> longest;
    for (const std::deque<Waiting>* line : {&queue.first, &queue.rest}) {
        if (!line->empty()) longest = longest ? std::min(*longest, line->front().opened) : line->front().opened;
    }
    return longest;
}

}  // namespace torvek::standin
