/*
 * Checks how ServerSettings reads its JSON file, writes itself back and refuses what it cannot
 * take. The fixture puts each text into server.json in a temporary folder and loads that folder;
 * other checks call Validate on settings built in code, with no file involved. Both ways refuse
 * with std::invalid_argument. The last test holds the README's table against the entries that the
 * server itself lists.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/serial/Serial.h"
#include "server/ServerSettings.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {
namespace {

class ServerSettingsTest : public testing::Test {
protected:
    // The unnamed stream closes at the end of its statement, so the text is on disk before Load
    // opens the file. Truncating drops the text of an earlier call, which lets one test load many
    // texts in turn, and binary mode keeps the bytes as given.
    ServerSettings LoadFrom(std::string_view text) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return ServerSettings::Load(folder.path);
    }

    const TemporaryFolder folder;
    // Built from `folder`, which must stay declared above it, since members are initialized in the
    // order of their declaration.
    const std::filesystem::path file = folder.path / "server.json";
};

TEST_F(ServerSettingsTest, AFileOverridesEntryByEntryAndWhatItWritesReadsBack) {
    const ServerSettings read = LoadFrom(R"({
        "rankedEnergy": {"refillMinutes": 30},
        "leagueFloors": [1000, 1300],
        "maxConnections": 5e3,
        "trustedProxies": ["127.0.0.1", "::1"],
        "privateFranchiseCode": "OWNCODE"
    })");
    EXPECT_EQ(read.rankedEnergy.maximum, 5) << "the part left out keeps its default";
    EXPECT_EQ(read.rankedEnergy.refillMinutes, 30);
    EXPECT_EQ(read.leagueFloors, (std::vector<int>{1000, 1300})) << "a list is replaced, not overlaid";
    // The file says 5e3: a number is whole by its value, not by its spelling, while 1.5 is refused
    // further down.
    EXPECT_EQ(read.maxConnections, 5000);
    EXPECT_EQ(read.trustedProxies, (std::vector<std::string>{"127.0.0.1", "::1"}));
    EXPECT_EQ(read.privateFranchiseCode, "OWNCODE");
    // An entry that the file does not name keeps the value of a default ServerSettings.
    EXPECT_EQ(read.idleSeconds, ServerSettings().idleSeconds);

    // Every entry, as the settings write themselves.
    ServerSettings changed = read;
    changed.contestEnergy = {3, 120};
    changed.gamesForRanks = {5, 6, 7};
    changed.accountsFromAnAddress = {7, 9};
    const std::string written = serial::ToJson(changed);
    // Comparing the texts covers each entry that is written, without naming it. An entry shows
    // that it was really read only where its value differs from the default, hence the changes
    // above.
    EXPECT_EQ(serial::ToJson(LoadFrom(written)), written);
}

// A code's length is counted in characters, as the table says, not in the bytes that UTF-8 spends on them.
TEST_F(ServerSettingsTest, AFranchiseCodeIsCountedInCharacters) {
    std::string emoji;
    for (int i = 0; i < 64; ++i) emoji += "\xF0\x9F\x8F\x80";  // U+1F3C0, four bytes each
    // 64 characters but 256 bytes: just within the limit of 64 when characters are counted, far
    // beyond it if bytes were.
    EXPECT_EQ(LoadFrom(R"({"privateFranchiseCode": ")" + emoji + "\"}").privateFranchiseCode, emoji);
    ServerSettings settings;
    settings.privateFranchiseCode = emoji;
    EXPECT_NO_THROW(settings.Validate());
    // One more character makes 65, the first length refused, both here and when the same code
    // comes from a file.
    settings.privateFranchiseCode += "x";
    EXPECT_THROW(settings.Validate(), std::invalid_argument);
    EXPECT_THROW(LoadFrom(R"({"privateFranchiseCode": ")" + emoji + "x\"}"), std::invalid_argument);
}

TEST_F(ServerSettingsTest, AnEntryThatTheServerCannotTakeStopsItNamingTheEntryAndTheFile) {
    struct Case {
        std::string text;
        // A part of the message, not the whole of it.
        std::string says;
    };
    const Case cases[] = {
        {R"({"accountsFromAnAdress": {"maximum": 3}})",
         R"("accountsFromAnAdress"; did you mean "accountsFromAnAddress"?)"},
        {R"({"MaxConnections": 10})", R"(did you mean "maxConnections"?)"},
        {R"({"somethingElse": 1})", R"(there is no entry "somethingElse")"},
        {R"({"rank\u0000edEnergy": 1})", R"(there is no entry "rank\x00edEnergy")"},
        {R"({"rankedEnergy": {"max\u001b[2Jimum": 1}})", R"(there is no entry "rankedEnergy.max\x1B[2Jimum")"},
        {R"({"maxConnections": "1000"})", R"("maxConnections" must be a whole number from 1 to 1000000)"},
        {R"({"maxConnections": null})", R"("maxConnections" must be)"},
        {R"({"maxConnections": true})", R"("maxConnections" must be)"},
        {R"({"maxConnections": 1.5})", R"("maxConnections" must be)"},
        {R"({"maxConnections": 0})", R"("maxConnections" must be)"},
        {R"({"maxConnections": 1e30})", R"("maxConnections" must be)"},
        {R"({"idleSeconds": -5})", R"("idleSeconds" must be a whole number from 1 to 86400)"},
        {R"({"energyForAnAd": -1})", R"("energyForAnAd" must be)"},
        {R"({"idleSeconds": 5, "idleSeconds": 6})", R"("idleSeconds" is given twice)"},
        {R"({"rankedEnergy": 5})", R"("rankedEnergy" must be an object of "maximum" and "refillMinutes")"},
        {R"({"rankedEnergy": {"maximum": 0}})", R"("rankedEnergy.maximum" must be a whole number from 1 to 1000000)"},
        {R"({"newsletterFromAnAddress": {"refillMinutes": -1}})",
         R"("newsletterFromAnAddress.refillMinutes" must be a whole number from 1 to 1000000)"},
        {R"({"sagaEnergy": {"maximum": "5"}})", R"("sagaEnergy.maximum" must be a whole number from 1 to 1000000)"},
        {R"({"sagaEnergy": {"maxmum": 5}})", R"(there is no entry "sagaEnergy.maxmum")"},
        {R"({"leagueFloors": [1100]})", R"("leagueFloors" must be a list of 2 or more rising whole numbers)"},
        {R"({"leagueFloors": [1100, 1100, 1200]})", R"("leagueFloors" must be a list of 2 or more rising)"},
        {R"({"leagueFloors": [1100, "1200"]})", R"("leagueFloors[1]" must be)"},
        {R"({"gamesForRanks": {"a": 1}})", R"("gamesForRanks" must be a list)"},
        {R"({"gamesForRanks": [10, 0]})", R"("gamesForRanks[1]" must be)"},
        {R"({"trustedProxies": "127.0.0.1"})", R"("trustedProxies" must be a list of IPv4 or IPv6 addresses)"},
        {R"({"trustedProxies": ["127.0.0.1", "proxy.home"]})", R"("trustedProxies[1]" must be)"},
        {R"({"trustedProxies": ["127.0.0.1\u0000.example"]})", R"("trustedProxies[0]" must be)"},
        {R"({"privateFranchiseCode": ""})", R"("privateFranchiseCode" must be a text of 1 to 64 characters)"},
        {R"({"privateFranchiseCode": 1234})", R"("privateFranchiseCode" must be)"},
        {"", "it is not JSON"},
        {"   ", "it is not JSON"},
        {R"({"maxConnections": 10)", "it is not JSON"},
        {"\xff\xfe{}", "it is not JSON"},
        {"{\"privateFranchiseCode\": \"\xc3\x28\"}", "it is not JSON"},
        {"[]", "it must hold one JSON object of entries"},
        {"null", "it must hold one JSON object of entries"},
        {R"("maxConnections")", "it must hold one JSON object of entries"},
    };
    for (const Case& c : cases) {
        // A text that is taken falls through to ADD_FAILURE, which does not end the test, so the
        // remaining cases still run. An exception of another type is not caught here and fails the
        // test at once.
        try {
            LoadFrom(c.text);
            ADD_FAILURE() << "taken: " << c.text;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST(ServerSettings, SettingsMadeInCodeAreCheckedByTheSameRanges) {
    EXPECT_NO_THROW(ServerSettings().Validate());
    // Each change spoils one entry of settings that pass as they are, so the throw can come only
    // from that change.
    for (const auto& change : std::vector<std::function<void(ServerSettings&)>>{
             [](ServerSettings& s) { s.silenceSeconds = 0; },
             [](ServerSettings& s) {
                 s.accountsFromAnAddress = {0, 6};
             },
             [](ServerSettings& s) {
                 // Two floors are enough, but these fall from 1400 to 1250.
                 s.leagueFloors = {1400, 1250};
             },
             [](ServerSettings& s) { s.trustedProxies = {"localhost"}; },
         }) {
        // Fresh for each change: an entry spoiled earlier would otherwise throw in place of one
        // that is wrongly taken.
        ServerSettings settings;
        change(settings);
        EXPECT_THROW(settings.Validate(), std::invalid_argument);
    }
}

// The README's table of the server's entries has a row for each, saying what it takes as the server does.
TEST(ServerSettings, TheReadmeDescribesEveryEntryAsTheServerTakesIt) {
    // FixturePath starts at the tests folder, so the dots climb to the folder above it.
    std::ifstream readme(FixturePath("../README.md"));
    ASSERT_TRUE(readme) << "no README";
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    // Goes from the server's entries to the table, not from the rows back to the entries.
    for (const ServerSetting& entry : ServerSetting::All()) {
        // The row must open with exactly these spaces and backticks to be found.
        const std::string start = "| `" + std::string(entry.name) + "` |";
        const auto row = all.find(start);
        // Fatal, because substr below would throw if it were given npos as its start.
        ASSERT_NE(row, std::string::npos) << entry.name << " has no row";
        // If the row ends the file without a newline, find gives npos; the length is then still
        // larger than what is left, and substr stops at the end of the text.
        const std::string line = all.substr(row, all.find('\n', row) - row);
        EXPECT_NE(line.find(entry.Takes()), std::string::npos) << line << "\nshould say: " << entry.Takes();
    }
}

}  // namespace
}  // namespace torvek::test
