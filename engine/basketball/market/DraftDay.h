#pragma once

#include <bitset>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/basketball/market/BasketballDraftClass.h"
#include "engine/basketball/roster/BasketballTeam.h"

namespace torvek {

class BasketballSeason;

// One visit to the draft board and, while the draft is open, the draft itself, a pick at a time:
//
//     DraftDay draft(season);
//     while (!draft.IsOver()) draft.WaitsForCoach() ? draft.PickForCoach(chosenId) : draft.PickAutomatically();
//     draft.Finish();
//
// Until Finish the picks exist in this object alone, so dropping it leaves every prospect and traded pick as it was.
class DraftDay {
public:
    using Positions = std::bitset<BasketballPlayer::POSITION_COUNT>;

    struct Pick {
        std::shared_ptr<BasketballTeam> team;
        std::shared_ptr<BasketballPlayer> player;  // null for a pass
        int round = 1;
    };

    // Takes the stored class, or makes and saves a new one when that cannot serve. `season` is the store's.
    explicit DraftDay(std::shared_ptr<BasketballSeason> season);

    // The board.
    bool IsDraftDay() const { return !listSortedTeams.empty(); }
    const BasketballDraftClass& Class() const { return *draftClass; }  // whole, with its favourites and reveals
    const BasketballPlayerList& Prospects() const { return undrafted.ListPlayers; }
    // The undrafted at these positions, or all when none is set: the favourites first, each group by position.
    BasketballPlayerList FilterListPlayers(Positions positions = {}) const;
    // Saved at once. True when he has become a favourite.
    bool ToggleFavorite(const SportsPlayer& prospect);

    // The turn. On any other day the order is empty and the draft counts as over.
    const BasketballTeamList& Order() const { return listSortedTeams; }  // before traded picks
    const std::vector<Pick>& Picks() const { return picks; }
    int Round() const;  // from 1; one past the last when all picks are made
    bool IsOver() const;
    bool CanLeave() const { return Round() == 1; }
    std::shared_ptr<BasketballTeam> PickingTeam() const;  // null when it is over
    bool IsCoachTurn() const { return PickingTeam() == coachTeam; }
    bool WaitsForCoach() const { return IsCoachTurn() && !Prospects().empty(); }

    // The computer chooses for whoever's turn it is, and passes when nobody is left. Throws when the draft is over.
    Pick PickAutomatically();
    // Throws, changing nothing, out of turn or when that prospect is not on the board.
    Pick PickForCoach(std::string_view prospectId);

    // Signs the drafted, saves, rewards the coach and mails the grades, once. Throws while picks are left.
    void Finish();

private:
    const std::shared_ptr<BasketballTeam>& SlotOwner() const;
    Pick Record(std::shared_ptr<BasketballPlayer> prospect);

    std::shared_ptr<BasketballSeason> season;
    std::shared_ptr<BasketballTeam> coachTeam;
    std::shared_ptr<BasketballDraftClass> draftClass;
    BasketballDraftClass undrafted;  // never saved
    BasketballTeamList listSortedTeams;
    std::vector<Pick> picks;
};

}  // namespace torvek
