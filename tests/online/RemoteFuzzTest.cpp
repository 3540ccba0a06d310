/*
 * Damages copies of a valid team upload at random, hands them to RemoteTeam::Read and plays a full
 * game against whatever it lets through. The valid text is made once; each round edits a copy of
 * it, choosing most of its targets from the values that ValueTokens finds. A round ends as refused
 * with InvalidError, as no team at all, or as a game played to its finish. One random generator
 * runs through all rounds, so the edits of a round depend on the draws made before it.
 */
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pcg_random.hpp>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/remote/RemoteTeam.h"
#include "platform/Resources.h"
#include "tests/support/basketball/Games.h"

namespace torvek {
namespace {

// How many mutations to try: `usual`, unless TORVEK_FUZZ_ROUNDS asks for a longer run.
int FuzzRounds(int usual) {
    const char* asked = std::getenv("TORVEK_FUZZ_ROUNDS");
    // atoi gives 0 for text that is not a number, so "abc", "0" and "-5" fall back to `usual`, as
    // an unset variable does; "2000" gives 2000 rounds.
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : usual;
}

BasketballTeam UploadedTeam() {
    BasketballTeam team("Velmar", "Otters", "#3366CC");
    team.logo = "hares";
    for (int slot = 0; slot < 9; ++slot) {
        team.AddRandomPlayer(DataContainer::Instance().getListLastNames(), SportsPlayer::PLAYER_LEVEL_NORMAL,
                             BasketballPlayer::COEFF_BY_LEVEL, slot % BasketballPlayer::POSITION_COUNT);
    }
    team.OrganizePositions();
    return team;
}

// Values that a hand-made upload might hold where the game writes a number, a text or a list.
const std::vector<std::string> VALUES = {"-1",
                                         "0",
                                         "1",
                                         "7",
                                         "99",
                                         "-2147483648",
                                         "2147483647",
                                         "4294967296",
                                         "1e308",
                                         "-1e308",
                                         "1e-320",
                                         "0.5",
                                         "-0.0",
                                         "1e999",
                                         "true",
                                         "null",
                                         "[]",
                                         "{}",
                                         "\"\"",
                                         "\"x\"",
                                         "[null]",
                                         "[{}]",
                                         "[0,0]",
                                         "\"../../etc/passwd\"",
                                         "\"<b>big</b>\"",
                                         "\"\\u0000\""};

struct Token {
    std::size_t at;
    std::size_t length;
};

// The numbers, literals and texts that stand as JSON values (after a ':' or inside a list).
std::vector<Token> ValueTokens(const std::string& text) {
    std::vector<Token> tokens;
    // The last character that was not a space, or a marker for the token just passed: a quote
    // after a string, 'v' after a number or literal. A value must follow ':', '[' or ','.
    char before = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            // An escape is stepped over as two characters, so an escaped quote does not close the
            // string. That step or a missing quote can carry `end` past the text; the min below
            // brings it back.
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            if (before == ':' || before == '[' || before == ',') {
                const std::size_t next = text.find_first_not_of(' ', end);
                // A comma stands before keys as well as list items. In {"a":1,"b":2} the text "b"
                // follows a comma but has a ':' behind it, so it is a key; the tokens are 1 and 2.
                if (next == std::string::npos || text[next] != ':') tokens.push_back({i, end - i});
            }
            before = '"';
            i = end;
        } else if ((c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n') &&
                   (before == ':' || before == '[' || before == ',')) {
            std::size_t end = i;
            while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']') ++end;
            tokens.push_back({i, end - i});
            before = 'v';
            i = end;
        } else {
            if (c != ' ') before = c;
            ++i;
        }
    }
    return tokens;
}

// A valid upload with a few seeded changes: values swapped for strange ones, list items dropped or repeated, and now
// and then bytes overwritten or cut.
std::string Mutated(const std::string& valid, pcg32& random) {
    std::string text = valid;
    for (int changes = 1 + static_cast<int>(random(4)); changes > 0 && !text.empty(); --changes) {
        // Found anew for each change, because the previous one may have moved or removed what the
        // old offsets pointed at.
        const auto tokens = ValueTokens(text);
        // Draws 3 to 7 fall to the default case, so five changes in eight swap a value.
        switch (random(8)) {
            case 0: {  // a byte
                text[random(static_cast<std::uint32_t>(text.size()))] = static_cast<char>(random(256));
                break;
            }
            case 1: {  // a cut
                const std::size_t at = random(static_cast<std::uint32_t>(text.size()));
                text.erase(at, 1 + random(64));
                break;
            }
            case 2: {  // a player twice, or one less
                const std::size_t list = text.find("\"ListPlayers\":[");
                if (list == std::string::npos) break;
                // 15 is the length of the searched text, so `first` is the place just after the
                // bracket, where the first player opens.
                const std::size_t first = list + 15;
                // Counts braces until the first player's own one closes, as a player may hold
                // nested objects. If an earlier change left them unbalanced, `end` can reach the
                // end of the text, and then nothing is changed.
                std::size_t depth = 0, end = first;
                for (; end < text.size(); ++end) {
                    if (text[end] == '{') ++depth;
                    if (text[end] == '}' && --depth == 0) break;
                }
                if (end >= text.size()) break;
                const std::string player = text.substr(first, end + 1 - first);
                if (random(2) == 0) {
                    text.insert(first, player + ",");
                } else if (end + 1 < text.size() && text[end + 1] == ',') {
                    // The comma goes with the player, so the list stays well formed. A player with
                    // no comma behind it is kept.
                    text.erase(first, end + 2 - first);
                }
                break;
            }
            default: {  // a value
                if (tokens.empty()) break;
                const Token token = tokens[random(static_cast<std::uint32_t>(tokens.size()))];
                std::string value = VALUES[random(static_cast<std::uint32_t>(VALUES.size()))];
                if (random(16) == 0) value = "\"" + std::string(1 + random(5000), 'W') + "\"";
                text.replace(token.at, token.length, value);
                break;
            }
        }
    }
    return text;
}

// Whatever another user uploads, the check either refuses it or hands over a team that the match engine plays to the
// end with a score.
TEST(RemoteFuzz, SeededMutationsOfAnUploadedTeamAreRefusedOrPlayable) {
    test::InstallStrategies();
    const BasketballTeam ours = UploadedTeam();
    const std::string valid = JsonConverter::ToJson(UploadedTeam());
    ASSERT_GT(ValueTokens(valid).size(), 100u);

    // The fixed seed repeats the same draws in each run; what they hit also depends on the text of
    // `valid`.
    pcg32 random(20261229);
    const int rounds = FuzzRounds(300);
    int refused = 0;
    int played = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string upload = Mutated(valid, random);
        std::shared_ptr<BasketballTeam> opponent;
        try {
            opponent = RemoteTeam::Read(upload, ours.id);
        } catch (const RemoteTeam::InvalidError&) {
            ++refused;
            continue;
        }
        // An upload that reads as "no team", such as a blank text, counts neither way, so refused
        // and played may add up to less than rounds.
        if (!opponent) continue;
        // ListPlayers holds pointers. Going through JSON gives each game a home team with players
        // of its own, so nothing carries over from the last round.
        auto home =
            std::make_shared<BasketballTeam>(JsonConverter::FromJson<BasketballTeam>(JsonConverter::ToJson(ours)));
        BasketballGame game(home, opponent, false, true);
        // Turns a game that would go on for ever into a failed check instead of a hanging test.
        constexpr int MOST_ACTIONS = 100'000;
        int actions = 0;
        while (!game.IsFinished && actions < MOST_ACTIONS) {
            game.playNextAction(nullptr);
            ++actions;
        }
        ASSERT_TRUE(game.IsFinished) << "round " << round << " never ends:\n" << upload.substr(0, 2000);
        ASSERT_GE(game.HomeTeamScore, 0) << "round " << round;
        ASSERT_GE(game.VisitorTeamScore, 0) << "round " << round;
        ++played;
    }
    std::cout << rounds << " uploads: " << refused << " refused, " << played << " played\n";
    // Both doors are walked through, so the mutations neither all break the text nor all leave it harmless.
    EXPECT_GT(refused, rounds / 20);
    // For the usual 300 rounds the bar is 15, so at least 16 games must be played, and as many
    // uploads refused.
    EXPECT_GT(played, rounds / 20);
}

}  // namespace
}  // namespace torvek
