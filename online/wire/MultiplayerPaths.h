#pragma once

// What the game and the multiplayer server say to each other.
//
// An address is the server's root, ROOT and one of the paths. A GET carries the hosted session ticket in the header
// SESSION_ID; a POST is a URL-encoded form whose first field is SESSION_ID. Replies are JSON: an MpApiResponse unless
// another record is named. A reply that is no refusal has `success` set and no `error`, an MpTournament too, and every
// DovrinUser has a `gamerTag`.
namespace torvek::multiplayer {

inline constexpr char ROOT[] = "ktz21/api/";
inline constexpr char SESSION_ID[] = "sessionId";

inline constexpr char LOGIN[] = "users/login";                // POST gamerTag -> DovrinUser
inline constexpr char ME[] = "users/me";                      // GET -> DovrinUser
inline constexpr char LEADERBOARDS[] = "users/leaderboards";  // GET ?sessionId&leaderboard -> DovrinUser[]
inline constexpr char NEWSLETTER[] = "newsletter";            // GET ?email&gamerTag&coachName, with an empty ticket
inline constexpr char LINEUP[] = "game/lineup";               // POST team (the JSON of a BasketballTeam), meta=3

// Each draws an opponent: a DovrinUser with `TeamAsJson`.
inline constexpr char PLAY_RANKED[] = "game/play/ranked/play";         // POST, with isContest=true for a contest game
inline constexpr char PLAY_FRIENDLY[] = "game/play/unranked/";         // + the friend's gamer tag; POST isRanked=False
inline constexpr char PLAY_LIVE_EVENT[] = "game/play/liveEvent/play";  // POST

// POST opponent (a gamer tag), d, v. The user is the home team; d is 1 / its score and v is 1 / the visitor's, with up
// to 15 significant digits ("Infinity" for no points).
inline constexpr char RANKED_PLAYED[] = "game/play/ranked/played";
inline constexpr char CONTEST_PLAYED[] = "game/play/contest/played";  // `Points` are those earned
inline constexpr char FRIENDLY_PLAYED[] = "game/play/unranked/played";

inline constexpr char LIVE_EVENT_PLAYED[] = "game/play/liveEvent/played";  // POST homeScore, visitorScore; `Points` too
inline constexpr char PLAY_SAGA[] = "game/play/saga/play";                 // POST; `Points` is the saga energy left
inline constexpr char SHOP[] = "game/play/ranked/shop";                    // POST productId

inline constexpr char ACTIVE_TOURNAMENT[] = "tournament/active";        // GET -> MpTournament
inline constexpr char JOIN_TOURNAMENT[] = "tournament/join";            // POST -> MpTournament
inline constexpr char JOIN_FRANCHISE[] = "tournament/joinFranchise";    // POST franchiseId
inline constexpr char LEAVE_FRANCHISE[] = "tournament/leaveFranchise";  // POST

// Kinds of refusal (`errorType`) that the device tells the player of in words of its own.
inline constexpr char REFUSED_NO_ENERGY[] = "no_energy";
inline constexpr char REFUSED_OWN_GAMER_TAG[] = "own_gamer_tag";

// The energy that a watched ad pays for.
inline constexpr char PRODUCT_RANKED_AD[] = "ad";
inline constexpr char PRODUCT_CONTEST_AD[] = "contestAd";

inline constexpr char LEADERBOARD_ELO[] = "elo";
inline constexpr char LEADERBOARD_CONTEST[] = "contestPoints";
inline constexpr char LEADERBOARD_LIVE_EVENT[] = "liveEventPoints";

}  // namespace torvek::multiplayer
