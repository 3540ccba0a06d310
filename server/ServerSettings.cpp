/*
 * Reads "server.json" over the defaults, checks the outcome and describes each entry in words. The
 * ENTRIES table drives it all: an entry's member pointer picks, through std::visit, the code for
 * its type, and its range serves the reader, the check and the messages alike. Load parses the
 * text, lets StrictReader write the values into a fresh ServerSettings, then runs Check on the
 * whole. Failures travel as std::invalid_argument, to which Load adds the file's name and Validate
 * its own prefix.
 */
#include "server/ServerSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include <arpa/inet.h>

#include "platform/Files.h"
#include "platform/Printable.h"
#include "platform/serial/Serial.h"
#include "platform/serial/json/JsonNode.h"

namespace torvek {
namespace {

using serial::JsonNode;
using Type = JsonNode::Type;

constexpr int A_MILLION = 1'000'000;
constexpr int A_DAY = 86'400;  // seconds

using S = ServerSettings;

// The README's table holds one row for each, with the same name and the same "takes".
const ServerSetting ENTRIES[] = {
    {"rankedEnergy", &S::rankedEnergy, 1, A_MILLION, "games, minutes"},
    {"contestEnergy", &S::contestEnergy, 1, A_MILLION, "games, minutes"},
    {"sagaEnergy", &S::sagaEnergy, 1, A_MILLION, "games, minutes"},
    {"liveEventEnergy", &S::liveEventEnergy, 1, A_MILLION, "games, minutes"},
    {"energyForAnAd", &S::energyForAnAd, 0, A_MILLION, "games"},
    {"startingElo", &S::startingElo, 0, 100'000, "Elo points"},
    {"eloFactor", &S::eloFactor, 0, 10'000, "Elo points"},
    {"leagueFloors", &S::leagueFloors, 0, 100'000, "Elo points", 2},
    {"divisionsInALeague", &S::divisionsInALeague, 1, 1000, "divisions"},
    {"nearestOpponents", &S::nearestOpponents, 1, 1000, "players"},
    {"contestWinPoints", &S::contestWinPoints, 0, A_MILLION, "points"},
    {"contestLossPoints", &S::contestLossPoints, 0, A_MILLION, "points"},
    {"passXpForAWin", &S::passXpForAWin, 0, A_MILLION, "XP"},
    {"passXpForALoss", &S::passXpForALoss, 0, A_MILLION, "XP"},
    {"passXpForASagaGame", &S::passXpForASagaGame, 0, A_MILLION, "XP"},
    {"gamesForRanks", &S::gamesForRanks, 1, 1'000'000'000, "games"},
    {"privateFranchiseCode", &S::privateFranchiseCode, 1, 64, "characters"},
    {"maxConnections", &S::maxConnections, 1, A_MILLION, "connections"},
    {"connectionsFromAnAddress", &S::connectionsFromAnAddress, 1, A_MILLION, "connections"},
    {"requestHeadSeconds", &S::requestHeadSeconds, 1, A_DAY, "seconds"},
    {"idleSeconds", &S::idleSeconds, 1, A_DAY, "seconds"},
    {"silenceSeconds", &S::silenceSeconds, 1, A_DAY, "seconds"},
    {"bodyMegabytesHeld", &S::bodyMegabytesHeld, 1, A_MILLION, "MiB"},
    {"trustedProxies", &S::trustedProxies, 0, 0, "addresses"},
    {"filesOfAnAccount", &S::filesOfAnAccount, 1, A_MILLION, "files"},
    {"uploadMegabytesOfAnAccount", &S::uploadMegabytesOfAnAccount, 1, A_MILLION, "MiB"},
    {"accountsFromAnAddress", &S::accountsFromAnAddress, 1, A_MILLION, "accounts, minutes"},
    {"newsletterFromAnAddress", &S::newsletterFromAnAddress, 1, A_MILLION, "sign-ups, minutes"},
};

// Gathers the call operators of several lambdas into one object, so that std::visit picks the one
// for the type held. A new alternative in Member does not compile until each such visit handles
// it.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// The whole text: the system reads it only up to a NUL, which JSON may spell.
bool IsAddress(const std::string& text) {
    // Large enough for either family: an IPv4 address fills only its first 4 bytes. The bytes
    // themselves are dropped, since only the verdict counts.
    in6_addr bytes{};
    return text.find('\0') == std::string::npos &&
           (inet_pton(AF_INET, text.c_str(), &bytes) == 1 || inet_pton(AF_INET6, text.c_str(), &bytes) == 1);
}

// The whole number that a JSON number spells, "3.0" and "3e2" included; nothing for another value or a fraction.
std::optional<std::int64_t> WholeNumberOf(const JsonNode& node) {
    if (node.type != Type::Number) return std::nullopt;
    const char* const end = node.text.data() + node.text.size();
    std::int64_t whole = 0;
    // Tried first because it is exact, where a double would round large numbers. "3.0" stops at
    // the dot and fails the test for the end, so it goes on to the second reading, as does a
    // number too long for 64 bits.
    if (const auto [stop, error] = std::from_chars(node.text.data(), end, whole); error == std::errc() && stop == end) {
        return whole;
    }
    double real = 0;
    // "3e2" gives 300 and passes; "0.5" differs from its truncated self and is refused, as is a
    // number too large for a double, which from_chars reports as an error.
    if (const auto [stop, error] = std::from_chars(node.text.data(), end, real);
        error != std::errc() || stop != end || real != std::trunc(real)) {
        return std::nullopt;
    }
    // Casting a double beyond the 64-bit range is undefined, hence the clamp. 1e30 becomes 10^18,
    // which the caller then refuses as above the entry's `most`.
    return static_cast<std::int64_t>(
        std::clamp(real, -1e18, 1e18));  // far outside any range, and still within the type
}

// Levenshtein distance, to name the entry that a misspelt one meant.
std::size_t Distance(std::string_view a, std::string_view b) {
    // One row of the usual table is enough: after round i, row[j] is the distance between the
    // first i letters of `a` and the first j of `b`.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the value up and to the left, which the next assignments overwrite.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Setting this bit makes ASCII capitals and small letters equal, so "idleseconds" is
            // at distance 0 from "idleSeconds". A few signs fall together as well, which can only
            // sway a suggestion and never lets an entry through.
            const auto same = [](char x, char y) { return (x | 0x20) == (y | 0x20); };
            // The cheapest of three: leave out a letter of `a`, put in a letter of `b`, or swap
            // one for the other, which is free when they match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A name as the file spelt it: an escaped control character in it, a NUL included, is written as an escape, so that
// it neither cuts the message short nor reaches the terminal raw.
std::string Quoted(std::string_view name) {
    return '"' + Printable(name, Kept::Text) + '"';
}

// A text's length as its reader counts it, in characters (code points): the reader has checked that it is UTF-8.
std::size_t Characters(std::string_view text) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", two bytes long,
    // is one character.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

bool IsOfLength(const ServerSetting& entry, std::string_view text) {
    const std::size_t length = Characters(text);
    return length >= static_cast<std::size_t>(entry.least) && length <= static_cast<std::size_t>(entry.most);
}

std::string WholeNumberBetween(const ServerSetting& entry) {
    return "a whole number from " + std::to_string(entry.least) + " to " + std::to_string(entry.most);
}

// Reads the members of one object strictly: each name once and known, each value as its entry takes it.
class StrictReader {
public:
    // The values are written straight into the caller's object, so a refusal halfway leaves the
    // earlier entries changed. Load gives it a local object that is dropped when an exception
    // passes.
    explicit StrictReader(ServerSettings& settings) : settings(settings) {}

    void ReadRoot(const JsonNode& root) {
        if (root.type != Type::Object) throw std::invalid_argument("it must hold one JSON object of entries");
        // Comes before any value is read; otherwise the later of two equal names would quietly
        // win.
        RefuseRepeats(root, "");
        for (const JsonNode& member : root.children) {
            const ServerSetting* entry = ServerSetting::Find(member.name);
            if (!entry) throw std::invalid_argument(Unknown(member.name));
            // The type of `settings.*field` selects the Read overload, so an entry of a new type
            // needs an overload of its own here. Entries that the file does not name are not
            // visited and keep their defaults.
            std::visit([&](auto field) { Read(*entry, member, settings.*field); }, entry->member);
        }
    }

private:
    static std::string Unknown(std::string_view name) {
        std::string message = "there is no entry " + Quoted(name);
        const ServerSetting* nearest = nullptr;
        std::size_t best = 3;  // no further off than a couple of letters
        for (const ServerSetting& entry : ServerSetting::All()) {
            // Strictly less, so at most two letters may differ, and of two equally near names the
            // earlier in the table is offered. "idleSecond" is one letter off and brings up
            // "idleSeconds".
            if (const std::size_t distance = Distance(name, entry.name); distance < best) {
                best = distance;
                nearest = &entry;
            }
        }
        if (nearest) message += "; did you mean " + Quoted(nearest->name) + "?";
        return message;
    }

    static void RefuseRepeats(const JsonNode& object, std::string_view within) {
        for (auto member = object.children.begin(); member != object.children.end(); ++member) {
            // Looks only at the members before this one, so the error arises at the second use of
            // a name. `within` is the path put before it in the message, as in
            // "rankedEnergy.maximum".
            if (std::any_of(object.children.begin(), member, [&](const JsonNode& e) { return e.name == member->name; }))
                throw std::invalid_argument("the entry " + Quoted(std::string(within) + member->name) +
                                            " is given twice");
        }
    }

    [[noreturn]] static void Refuse(const ServerSetting& entry, std::string_view name) {
        throw std::invalid_argument("the entry " + Quoted(name) + " must be " + entry.Takes());
    }

    // `name` is apart from the entry's own because an item of a list is reported by its place, as
    // in "leagueFloors[2]".
    static int WholeOf(const ServerSetting& entry, const JsonNode& node, std::string_view name) {
        const auto whole = WholeNumberOf(node);
        // Compared as 64 bits, before the cast: the table's limits are ints, so what passes fits
        // in one.
        if (!whole || *whole < entry.least || *whole > entry.most) Refuse(entry, name);
        return static_cast<int>(*whole);
    }

    // A part of an object entry says what that part takes, not what the whole entry is.
    static int WholePartOf(const ServerSetting& entry, const JsonNode& node, std::string_view name) {
        const auto whole = WholeNumberOf(node);
        if (!whole || *whole < entry.least || *whole > entry.most) {
            throw std::invalid_argument("the entry " + Quoted(name) + " must be " + WholeNumberBetween(entry));
        }
        return static_cast<int>(*whole);
    }

    static void Read(const ServerSetting& entry, const JsonNode& node, int& value) {
        value = WholeOf(entry, node, entry.name);
    }

    static void Read(const ServerSetting& entry, const JsonNode& node, std::vector<int>& values) {
        if (node.type != Type::Array) Refuse(entry, entry.name);
        // The list in the file replaces the default one whole and does not add to it.
        values.clear();
        // Only the single numbers are judged here. Whether there are enough of them, and whether
        // they rise, is left to Check, which sees the finished list.
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            values.push_back(WholeOf(entry, node.children[i], std::string(entry.name) + "[" + std::to_string(i) + "]"));
        }
    }

    // Either part may be left out, and keeps its default.
    static void Read(const ServerSetting& entry, const JsonNode& node, EnergyRule& rule) {
        if (node.type != Type::Object) Refuse(entry, entry.name);
        const std::string within = std::string(entry.name) + ".";
        RefuseRepeats(node, within);
        // For example, {"maximum": 8} under "rankedEnergy" gives 8 units and leaves the default
        // refill of 60 minutes.
        for (const JsonNode& part : node.children) {
            const std::string name = within + part.name;
            if (part.name == "maximum") {
                rule.maximum = WholePartOf(entry, part, name);
            } else if (part.name == "refillMinutes") {
                rule.refillMinutes = WholePartOf(entry, part, name);
            } else {
                throw std::invalid_argument("there is no entry " + Quoted(name) +
                                            "; an energy takes \"maximum\" and \"refillMinutes\"");
            }
        }
    }

    static void Read(const ServerSetting& entry, const JsonNode& node, std::string& text) {
        // The type is tested first, so a number is refused even where its digits would have a
        // fitting length.
        if (node.type != Type::Text || !IsOfLength(entry, node.text)) Refuse(entry, entry.name);
        text = node.text;
    }

    static void Read(const ServerSetting& entry, const JsonNode& node, std::vector<std::string>& addresses) {
        if (node.type != Type::Array) Refuse(entry, entry.name);
        // An empty array is accepted and leaves no proxies.
        addresses.clear();
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            const JsonNode& item = node.children[i];
            if (item.type != Type::Text || !IsAddress(item.text)) {
                Refuse(entry, std::string(entry.name) + "[" + std::to_string(i) + "]");
            }
            addresses.push_back(item.text);
        }
    }

    ServerSettings& settings;
};

// Judges finished settings, wherever their values came from: Load calls it after reading the file,
// Validate on settings that code may have filled in. It stops at the first entry, in table order,
// that does not hold.
void Check(const ServerSettings& settings) {
    for (const ServerSetting& entry : ServerSetting::All()) {
        const auto within = [&](int value) { return value >= entry.least && value <= entry.most; };
        const bool holds = std::visit(
            Overloaded{
                [&](int S::*field) { return within(settings.*field); },
                [&](std::vector<int> S::*field) {
                    const std::vector<int>& values = settings.*field;
                    // adjacent_find looks for a neighbour that is not larger, so 1100, 1250, 1250
                    // is refused as well as a falling list. StandingOf relies on this: two floors
                    // or more let the last league borrow the width of the one below, and rising
                    // floors make that width positive. With fewestItems at 0 an empty list passes,
                    // and LevelOf then gives 1.
                    return values.size() >= entry.fewestItems && std::ranges::all_of(values, within) &&
                           std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
                },
                [&](EnergyRule S::*field) {
                    // One range serves both numbers, and its lower end of 1 keeps the refill
                    // period that Regain divides by from being zero.
                    return within((settings.*field).maximum) && within((settings.*field).refillMinutes);
                },
                [&](std::string S::*field) { return IsOfLength(entry, settings.*field); },
                [&](std::vector<std::string> S::*field) { return std::ranges::all_of(settings.*field, IsAddress); },
            },
            entry.member);
        if (!holds) throw std::invalid_argument("the entry " + Quoted(entry.name) + " must be " + entry.Takes());
    }
}

}  // namespace

// The span points into a constant array that lives as long as the program, so it and the pointers
// from Find may be kept.
std::span<const ServerSetting> ServerSetting::All() {
    return ENTRIES;
}

const ServerSetting* ServerSetting::Find(std::string_view name) {
    // An exact match, capitals included; near misses are dealt with only in the error message.
    const auto found = std::ranges::find(ENTRIES, name, &ServerSetting::name);
    return found == std::end(ENTRIES) ? nullptr : &*found;
}

// Words the same limits that the reader and the check apply, so a message cannot name another
// range than the one enforced. The phrase has to read on after "must be".
std::string ServerSetting::Takes() const {
    const std::string range = "from " + std::to_string(least) + " to " + std::to_string(most);
    return std::visit(
        Overloaded{
            [&](int S::*) { return WholeNumberBetween(*this); },
            [&](std::vector<int> S::*) {
                return "a list of " + std::to_string(fewestItems) + " or more rising whole numbers, each " + range;
            },
            [&](EnergyRule S::*) {
                return "an object of \"maximum\" and \"refillMinutes\", each a whole number " + range;
            },
            [&](std::string S::*) {
                // For a text the two limits bound its length, not a value.
                return "a text of " + std::to_string(least) + " to " + std::to_string(most) + " characters";
            },
            [&](std::vector<std::string> S::*) { return std::string("a list of IPv4 or IPv6 addresses, as texts"); },
        },
        member);
}

// These keys are the two that StrictReader accepts inside an energy. It compares the names itself
// and does not come through here, so a change must be made in both places.
void EnergyRule::Fields(serial::Visitor& field) {
    field("maximum", maximum);
    field("refillMinutes", refillMinutes);
}

ServerSettings ServerSettings::Load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "server.json";
    const auto text = Files::ReadIfPresent(file);
    ServerSettings settings;
    // Without a file the defaults are returned as they stand, and Check is not run on them.
    if (!text) return settings;
    try {
        JsonNode root;
        try {
            // A parse error is turned into std::invalid_argument here so that the outer handler
            // adds the file's path to it like to the others.
            root = JsonNode::Parse(*text);
        } catch (const serial::FormatError& error) {
            throw std::invalid_argument(std::string("it is not JSON (") + error.what() + ")");
        }
        StrictReader(settings).ReadRoot(root);
        // Only after the whole file is read, since the rules for lists concern finished values.
        Check(settings);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("The server cannot take " + file.string() + ": " + error.what());
    }
    return settings;
}

void ServerSettings::Validate() const {
    try {
        Check(*this);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(std::string("Server settings: ") + error.what());
    }
}

void ServerSettings::Fields(serial::Visitor& field) {
    // Walks the table, so the keys are the names that "server.json" uses, in the same order, and a
    // member without a row in the table is not visited.
    for (const ServerSetting& entry : ServerSetting::All()) {
        std::visit([&](auto member) { field(entry.name, this->*member); }, entry.member);
    }
}

}  // namespace torvek
