#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/DovrinApi.h"
#include "platform/Log.h"
#include "tests/online/FakeHttp.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using test::FakeHttp;

// As the stand-in refuses a friendly game against a tag under which no team plays.
constexpr char UNKNOWN_TAG[] =
    R"({"error":"unknown_gamer_tag","errorType":"unknown_gamer_tag","success":false,"message":"No team plays under this tag"})";

// A refusal that the server explains fails the task with the server's own words; once a screen has told the player,
// it is logged as a state that the game expects. A fault of the server's stays a fault.
TEST(Refusal, AnExplainedRefusalFailsWithTheServersWordsAndIsNoFault) {
    const auto http = FakeHttp::Install();
    std::vector<Log::Kind> kinds;
    const Log::Observer observer([&](const Log::Entry& entry) { kinds.push_back(entry.kind); });

    http->On("ktz21/api/game/play/unranked/NOBODY9", {404, UNKNOWN_TAG});
    try {
        DovrinApi::PlayFriendlyGame("ticket", "NOBODY9").Wait();
        ADD_FAILURE() << "The call did not fail";
    } catch (const DovrinApi::RefusedError& refusal) {
        EXPECT_EQ(refusal.message, "No team plays under this tag");
        EXPECT_EQ(refusal.errorType, "unknown_gamer_tag");
        Logger::LogException(DovrinApi::ToldRefusal(refusal));
    }
    EXPECT_THAT(kinds, testing::ElementsAre(Log::Kind::Message));
    EXPECT_THAT(test::TakeLoggedErrors(), testing::IsEmpty());

    // Not refusals that the server explains: a fault of its own, and a status with a body that says nothing.
    for (const FakeHttp::Answer& answer : {FakeHttp::Answer{500, UNKNOWN_TAG}, FakeHttp::Answer{404, "<html>"}}) {
        http->Default(answer);
        try {
            DovrinApi::PlayFriendlyGame("ticket", "SOMEONE").Wait();
            ADD_FAILURE() << "The call did not fail";
        } catch (const DovrinApi::RefusedError&) {
            ADD_FAILURE() << answer.status << " passed for a refusal";
        } catch (const HttpError&) {
        }
    }
}

}  // namespace
}  // namespace torvek
