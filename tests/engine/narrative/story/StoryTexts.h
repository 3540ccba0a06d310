#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/util/ListExtensions.h"
#include "engine/narrative/story/NeverendingData.h"
#include "tests/support/TemplateRules.h"

namespace torvek::test {

// A sport's story mails use only the tokens that their moment can fill: the hidden plot knows the coach and his team,
// the rival's mails the rival and his city too, and all but the first of them a player as well.
inline void ExpectStoryTokensFit(const NeverendingData& texts) {
    const auto check = [](const auto& mails, std::vector<std::string> tokens) {
        std::vector<std::string> bodies;
        for (const auto& mail : mails) bodies.push_back(mail.message);
        const TemplateRules rules{
            .tokens = std::move(tokens), .minimum = 1, .mayNamePronouns = true, .checksArticles = true};
        return rules.Check(bodies);
    };
    const std::vector<std::string> rivalTokens{"COACH", "RIVAL", "TEAM", "CITY"};
    EXPECT_TRUE(check(texts.listHiddenPlotMessages, {"COACH", "TEAM"}));
    EXPECT_TRUE(check(texts.listRivalMessages, {"COACH", "RIVAL", "TEAM", "CITY", "PLAYER"}));
    EXPECT_TRUE(check(ListExtensions::Take(texts.listRivalMessages, 1), rivalTokens));
    EXPECT_TRUE(check(texts.listVoskarArrivalMessages, rivalTokens));
    EXPECT_TRUE(check(texts.listVoskarFirstYearMessages, rivalTokens));
    EXPECT_TRUE(check(texts.listVoskarTauntMessages, rivalTokens));
}

}  // namespace torvek::test
