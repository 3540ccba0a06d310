/*
 * Writes the recap of one baseball game from its scorebook and saves it as an article.
 * getArticleAboutGame checks the types, sorts the clubs into home and visitor, and asks a
 * RecapWriter for the introduction, the story, the pitching reports, the conclusion and the
 * headline. The story replays each hotspot of the outline through a HalfInning, which keeps its
 * own score, outs and hits while it turns plays into sentences. Sentences come from randomly drawn
 * templates, and a part whose template is missing stays empty. Telling the story can also post
 * quotes on the feed, so it should run once per recap.
 */
#include <algorithm>
#include <array>

#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/Season.h"
#include "engine/core/narrative/KelvarTeamStats.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/core/util/Strings.h"
#include "engine/narrative/articles/BaseballKelvarEngine.h"
#include "engine/narrative/articles/BaseballRecap.h"
#include "engine/narrative/text/DrawTemplate.h"

namespace torvek {
namespace {

using StringExtensions::bold;
using StringExtensions::ReplaceAll;

constexpr char LINE_BREAK[] = "\n";
constexpr ChoiceSyntax ARTICLE = ChoiceSyntax::OfArticles();
constexpr int ANY = -1;  // a selector that fits every situation

// What a run did to the game.
constexpr int SCORING_FIRST_RUNS = 0;
// Also the answer when nothing else fits, such as a club that scores but still trails.
constexpr int SCORING_ADDS_RUNS = 1;
constexpr int SCORING_TIES = 2;
constexpr int SCORING_TAKES_LEAD = 3;
// ScoringType does not return this one; Quote puts it in place of the type when the hit was a home
// run.
constexpr int SCORING_HOMERUN_QUOTE = 4;

constexpr int SUMMARY_RUNS = 4;           // a half-inning with this many is told no further, and summed up
constexpr int MANY_RUNS = 3;              // more than this many gets its own sentence
constexpr int QUOTE_ON_FEED_CHANCE = 75;  // of a quote that may go on the feed
constexpr int LEAST_SPEED = 85;
constexpr int MOST_SPEED = 99;

// Pitcher reports: the game score in steps of ten, and the season's earned-run average in three bands.
constexpr int GAME_SCORE_STEP = 10;
// Together with the step of ten, these bounds leave six possible scores: 40, 50, 60, 70, 80 and
// 90. The performance templates are matched against exactly these.
constexpr int LOWEST_GAME_SCORE = 40;
constexpr int HIGHEST_GAME_SCORE = 90;
constexpr int GREAT_GAME_SCORE = 80;
constexpr int GOOD_GAME_SCORE = 60;
constexpr double ACE_ERA = 2.5;
constexpr double SOLID_ERA = 3.5;

// A random word of a translated list, or the plain one when the list is empty.
std::string Word(const std::vector<std::string>& words, const char* plain) {
    return words.empty() ? plain : ListExtensions::Sample(words);
}

// The selector comes from a template, the value from the game. A template with -1 fits any count
// of outs, one with 2 fits only when two are out.
bool Fits(int selector, int value) {
    return selector == ANY || selector == value;
}

// Compares the score before and after from the batting club's side. With the home club batting,
// 2-3 to 3-3 ties, 2-3 to 4-3 takes the lead, and 1-3 to 2-3 adds runs. Going ahead from a level
// 2-2 also takes the lead.
int ScoringType(bool isHomeBatting, int beforeHome, int beforeVisitor, int afterHome, int afterVisitor) {
    const int batting = isHomeBatting ? beforeHome : beforeVisitor;
    const int fielding = isHomeBatting ? beforeVisitor : beforeHome;
    const int battingAfter = isHomeBatting ? afterHome : afterVisitor;
    const int fieldingAfter = isHomeBatting ? afterVisitor : afterHome;
    if (beforeHome != beforeVisitor && afterHome == afterVisitor) return SCORING_TIES;
    // This must come before the test for the lead, because going from 0-0 to 2-0 would pass that
    // one as well.
    if (beforeHome == 0 && beforeVisitor == 0 && (afterHome > 0 || afterVisitor > 0)) return SCORING_FIRST_RUNS;
    return batting <= fielding && battingAfter > fieldingAfter ? SCORING_TAKES_LEAD : SCORING_ADDS_RUNS;
}

// The verbs are in the past tense to fit the HITVERB token. Play sends only the six listed results
// this way.
std::string HitVerb(int result) {
    switch (result) {
        case GameHit::SINGLE: return "singled";
        case GameHit::DOUBLE: return "doubled";
        case GameHit::TRIPLE: return "tripled";
        case GameHit::HOMERUN: return "homered";
        case GameHit::SACRIFICE: return "hit a sac fly";
        case GameHit::ERROR: return "advanced on an error";
        default: return "hit";
    }
}

// "no hits", "one hit", "12 Ks".
std::string CountWithNo(int count, const std::string& noun) {
    if (count == 0) return "no " + noun + "s";
    return StringExtensions::Trim(Strings::numberToWords(count)) + BaseballKelvarEngine::SPACE +
           Strings::pluralize(noun, count);
}

std::string RunWord(int runs) {
    return runs == 1 ? "run" : "runs";
}

std::string GameWord(int games) {
    return games == 1 ? "game" : "games";
}

// A club's name may begin a sentence.
std::string CapitalizedThe(const std::string& text) {
    // The bold tag hides the first letter, so it is matched as part of the text. "<b>the" has six
    // characters, which is where the rest of the text is picked up; any other beginning is
    // returned unchanged.
    return text.starts_with("<b>the") ? "<b>The" + text.substr(6) : text;
}

// The speed is drawn anew on each call and has no link to the scorebook.
std::string Speed() {
    return std::to_string(RandomExtension::NextInt(LEAST_SPEED, MOST_SPEED)) + "mph";
}

// The division must be done in floating point, or 68 would be cut to 6 before it could be rounded
// to 7. Halves go to the even step: 65 gives 60 and 75 gives 80. The clamp then turns 97, rounded
// to 100, into 90, and 12 into 40.
int RoundedGameScore(int gameScore) {
    const int rounded = ToInt(RoundHalfEven(gameScore / static_cast<double>(GAME_SCORE_STEP))) * GAME_SCORE_STEP;
    return std::clamp(rounded, LOWEST_GAME_SCORE, HIGHEST_GAME_SCORE);
}

}  // namespace

// One recap, from the scorebook to the last line of the standings.
class BaseballKelvarEngine::RecapWriter {
public:
    // Holds references only, so the teams and their stats must outlive the call that uses them.
    struct Standings {
        const SportsTeam& winner;
        const SportsTeam& loser;
        const KelvarTeamStats& winnerStats;
        const KelvarTeamStats& loserStats;
    };

    // Takes the clubs as home and visitor, not as winner and loser; the caller has to sort them
    // first.
    RecapWriter(const BaseballKelvarEngine& paper, const BaseballGameScore& score, const BaseballTeam& homeTeam,
                const BaseballTeam& visitorTeam)
        : paper(paper),
          texts(paper.kelvarData),
          score(score),
          outline(OutlineRecap(score, homeTeam, visitorTeam)),
          game(outline.gameData),
          feed(dynamic_cast<IBaseballPersonaEngine*>(&DataContainer::Instance().GetPersonaEngine())) {}

    int GameType() const { return game.gameType; }
    // Winner and loser are read from the outlined score, so these two do not depend on which club
    // is at home.
    int WinnerScore() const { return std::max(game.homeScore, game.visitorScore); }
    int LoserScore() const { return std::min(game.homeScore, game.visitorScore); }

    // A headline of type -1 can be drawn for any game. LOSER is the short name here, while the
    // introduction fills the same token with the complete one.
    std::string Headline(const SportsTeam& winner, const SportsTeam& loser) const {
        const auto* title = DrawTemplate(texts.listArticleTitles, "recap headline",
                                         [&](const KelvarSample& sample) { return Fits(sample.type, game.gameType); });
        if (!title) return {};
        Tokens tokens;
        tokens.Add("PTEAM", winner.getTeamCompleteName(true)).Add("LOSER", loser.name);
        tokens.Add("OTEAM", loser.getTeamCompleteName(true));
        // The capital is set after the expansion, since the text may begin with the value of a
        // token.
        return StringExtensions::UcFirst(tokens.Expand(title->text, ARTICLE));
    }

    std::string Introduction(const IStringProvider& strings, const SportsTeam& winner, const SportsTeam& loser) const {
        // The type is compared directly, so a template of type -1 does not stand in for the others
        // as it does among the headlines.
        const auto* intro = DrawTemplate(texts.articleIntros, "recap introduction",
                                         [&](const KelvarSample& sample) { return sample.type == game.gameType; });
        if (!intro) return {};
        Tokens tokens;
        tokens.Add("GAMECITY", bold(game.homeTeam->city))
            .Add("WINNERSCORE", WinnerScore())
            .Add("LOSERSCORE", LoserScore())
            .Add("ADJSCORE", Strings::getAdjectiveForScore(strings, WinnerScore(), LoserScore()))
            .Add("SCORE", StringExtensions::format("{0}-{1}", WinnerScore(), LoserScore()))
            .Add("WINNER", winner.getTeamCompleteName(true))
            .Add("LOSER", loser.getTeamCompleteName(true));
        return StringExtensions::UcFirst(tokens.Expand(intro->text, ARTICLE));
    }

    // Each half-inning ends with a separator, the last one included, and for that reason
    // getArticleAboutGame adds none after the story.
    std::string GameDescription() {
        std::string description;
        for (const Hotspot& hotspot : outline.hotspots) {
            description += DescribeHalfInning(hotspot) + BaseKelvarEngine::PARAGRAPH_SEPARATOR;
        }
        return description;
    }

    std::string PitchingReports() const {
        // Pitchers are judged by what the other club hit: the home starter goes with the visitors'
        // results, and the visiting starter with the home club's.
        std::string report = StringExtensions::UcFirst(PitcherReport(*game.homeTeam, score.VisitorHitResults));
        report += BaseKelvarEngine::PARAGRAPH_SEPARATOR + Word(paper.pitchersReportLinks, "");
        const std::string visitors = PitcherReport(*game.visitorTeam, score.HomeHitResults);
        // The second report continues the sentence begun by the linking words, hence the small
        // first letter.
        return report + StringExtensions::LcFirst(visitors);
    }

    std::string Conclusion(const Standings& standings, bool isPlayoffs, bool isInPlayoffsFinale) const {
        Tokens tokens;
        tokens.Add("WINNERCITY", standings.winner.city)
            .Add("LOSERCITY", standings.loser.city)
            .Add("WINNERSCORE", WinnerScore())
            .Add("LOSERSCORE", LoserScore())
            .Add("WWINS", standings.winnerStats.wins)
            .Add("WLOSSES", standings.winnerStats.loses)
            .Add("LWINS", standings.loserStats.wins)
            .Add("LLOSSES", standings.loserStats.loses);
        // A playoff recap ends with this one text and says nothing about the standings. Templates
        // of type 1 are for the finale, those of type 0 for earlier games.
        if (isPlayoffs) {
            const int finale = isInPlayoffsFinale ? 1 : 0;
            const auto* ending = DrawTemplate(texts.articleConclusionsPlayoffs, "playoff conclusion",
                                              [&](const KelvarSample& sample) { return sample.type == finale; });
            return ending ? tokens.Expand(ending->text, ARTICLE) : "";
        }
        const auto* ending = DrawTemplate(texts.articleConclusions, "recap conclusion",
                                          [&](const KelvarSample& sample) { return Fits(sample.type, game.gameType); });
        std::string conclusion = ending ? tokens.Expand(ending->text, ARTICLE) + LINE_BREAK : "";
        // Clubs of one conference can be compared in a single sentence; otherwise each gets a line
        // of its own, the winner's first.
        if (standings.winner.conference == standings.loser.conference) return conclusion + SameConference(standings);
        return conclusion + Standing(standings.winner, standings.winnerStats) + LINE_BREAK +
               Standing(standings.loser, standings.loserStats);
    }

private:
    // The half-inning as it was played, up to the run that settled it.
    class HalfInning {
    public:
        // The running score starts at what it was before the half-inning and rises as hits are
        // told. The other arguments are kept as references, so they must outlive this object.
        HalfInning(RecapWriter& writer, const Hotspot& hotspot, const std::vector<GameHit>& plays,
                   const BaseballTeam& batting, const BaseballTeam& fielding, const BaseballPitcher& pitcher)
            : writer(writer),
              hotspot(hotspot),
              plays(plays),
              batting(batting),
              fielding(fielding),
              pitcher(pitcher),
              home(hotspot.beforeHomeScore),
              visitors(hotspot.beforeVisitorScore) {}

        // Meant to be called once per object, as the counters and flags are not reset. The opening
        // is chosen by what the whole half-inning did, while each hit is later judged by its own
        // runs: from 1-3 to 4-3 the opening speaks of taking the lead, though a first hit may only
        // tie at 3-3.
        std::string Tell() {
            const int type = ScoringType(hotspot.isHomeTeam, hotspot.beforeHomeScore, hotspot.beforeVisitorScore,
                                         hotspot.afterHomeScore, hotspot.afterVisitorScore);
            // The batting club's score at the end of the half-inning. If it went from 2 to 5, the
            // telling stops at the hit that brings in the fifth run.
            target = hotspot.isHomeTeam ? hotspot.afterHomeScore : hotspot.afterVisitorScore;
            std::string text = Opening(type);
            for (std::size_t index = 0; index < plays.size() && !isOver; ++index) {
                const GameHit& play = plays[index];
                // An entry whose id is not a batter of this club is passed over and moves no
                // counter.
                if (const auto batter = batting.getBatterById(play.hitterId)) text += Play(play, index, *batter);
            }
            // The summary is added before the tidying, so that the seams between the two are
            // smoothed as well.
            text += Summary();
            return Tidy(text);
        }

    private:
        // Returns a reference so that HitPlay can add runs to the right side of the running score.
        int& Batting() { return hotspot.isHomeTeam ? home : visitors; }
        const KelvarData& Texts() const { return writer.texts; }

        // OTEAM means the city of the batting club here, not the losing club as in the headline.
        std::string Opening(int type) const {
            const auto* opening = DrawTemplate(Texts().inningIntros, "inning opening",
                                               [&](const KelvarSample& sample) { return sample.type == type; });
            if (!opening) return {};
            // The visitors bat in the top of an inning.
            const std::string& half = hotspot.isHomeTeam ? writer.paper.bottomLabel : writer.paper.topLabel;
            Tokens tokens;
            tokens.Add("OTEAM", batting.city)
                .Add("INNINGDIR", half)
                .Add("INNING", Strings::getOrdinalFor(hotspot.inning));
            return tokens.Expand(opening->text, ARTICLE);
        }

        std::string Play(const GameHit& play, std::size_t index, const BaseballBatter& batter) {
            switch (play.result) {
                case GameHit::OUT: {
                    // The sentence is written before the counters move, because templates are
                    // chosen by the outs before this play, and afterOut must still describe the
                    // play before it.
                    std::string sentence = OutSentence(batter);
                    afterOut = true;
                    afterHit = false;
                    ++outs;
                    return sentence;
                }
                // A walk breaks the chain: the next out or hit starts a sentence of its own
                // instead of being joined with a linking word.
                case GameHit::WALK: afterOut = afterHit = false; return WalkSentence(batter);
                case GameHit::SINGLE:
                case GameHit::DOUBLE:
                case GameHit::TRIPLE:
                case GameHit::HOMERUN:
                case GameHit::SACRIFICE:
                case GameHit::ERROR: return HitPlay(play, index, batter);
                case GameHit::STRIKEOUT: {
                    std::string sentence = StrikeoutSentence(batter);
                    ++outs;
                    ++strikeouts;
                    afterOut = true;
                    afterHit = false;
                    return sentence;
                }
                // Entries for runs end up here and add no text. HitPlay has already looked ahead
                // for those that follow a hit.
                default: return {};
            }
        }

        // Descriptions, pitch and speed are drawn at random, so two calls for the same batter can
        // differ. With one out already counted, OUTNUMBER is the ordinal of 2, the out now being
        // told.
        Tokens PlayTokens(const BaseballBatter& batter) const {
            Tokens tokens;
            tokens.Add(PITCHER_DESC_TOKEN, writer.PitcherDescription(pitcher))
                .Add(PITCHER_TOKEN, bold(pitcher.name))
                .Add(BATTER_DESC_TOKEN, writer.BatterDescription(batter))
                .Add(BATTER_TOKEN, bold(batter.name))
                .Add("POSITION", batter.preferedPosition)
                .Add("PITCH", Pitch())
                .Add("SPEED", Speed())
                .Add("OUTNUMBER", Strings::getOrdinalFor(outs + 1));
            return tokens;
        }

        std::string Pitch() const { return Word(writer.paper.pitchLabels, "pitch"); }

        // The leading comma ties the sentence to the one before. Where that one ended with a full
        // stop, Tidy turns ". , " into ", ".
        std::string Joined(const std::string& sentence) const {
            return ", " + Word(writer.paper.linkLabels, "then") + SPACE + sentence;
        }

        std::string OutSentence(const BaseballBatter& batter) const {
            const auto* sample = DrawTemplate(Texts().outsLabels, "out sentence", [&](const KelvarOutSample& out) {
                return Fits(out.outs, outs) && Fits(out.hits, hits);
            });
            if (!sample) return {};
            Tokens tokens = PlayTokens(batter);
            tokens.Add("OUT", Word(writer.paper.outLabels, "out")).AddGenderWords(batter);
            std::string sentence = tokens.Expand(sample->text, ARTICLE);
            // Only an out that follows another out is joined to it; the first in a row stands
            // alone.
            if (!afterOut) return sentence;
            // "He" for a pitcher who has just been named.
            const std::string name = bold(pitcher.name).str();
            // The name is searched in the same bold form that PlayTokens filled in, otherwise it
            // would not be found. Every mention in the sentence is replaced, not only the first.
            if (sentence.starts_with(name)) sentence = ReplaceAll(sentence, name, pitcher.GetGenderArticle());
            return Joined(sentence);
        }

        // A walk fills only the pitcher, the batter, the pitch and the gender words, so its
        // templates cannot use SPEED or OUTNUMBER.
        std::string WalkSentence(const BaseballBatter& batter) const {
            const auto* sample = DrawTemplate(Texts().walkLabels, "walk sentence");
            if (!sample) return {};
            Tokens tokens;
            tokens.Add(PITCHER_TOKEN, bold(pitcher.name)).Add(BATTER_TOKEN, bold(batter.name)).Add("PITCH", Pitch());
            return tokens.AddGenderWords(batter).Expand(sample->text, ARTICLE);
        }

        // The strikeouts matched here are those told earlier in this half-inning, not those in a
        // row; a hit in between does not reset them.
        std::string StrikeoutSentence(const BaseballBatter& batter) const {
            const auto* sample = DrawTemplate(Texts().kLabels, "strikeout sentence", [&](const KelvarKSample& k) {
                return Fits(k.kCount, strikeouts) && Fits(k.outs, outs);
            });
            if (!sample) return {};
            std::string sentence = PlayTokens(batter).AddGenderWords(batter).Expand(sample->text, ARTICLE);
            if (!afterOut) return sentence;
            const std::string name = bold(pitcher.name).str();
            // The name is dropped rather than replaced, as the joined sentence keeps its subject.
            // This leaves two blanks after the linking word, which Tidy closes up after "then" and
            // "and".
            if (sentence.starts_with(name)) sentence = ReplaceAll(sentence, name, "");
            return Joined(sentence);
        }

        // Tells a hit together with the runs it brought in, moves the score, and decides whether
        // the story ends here.
        std::string HitPlay(const GameHit& play, std::size_t index, const BaseballBatter& batter) {
            const int battingBefore = Batting();
            std::vector<std::string> scorers;
            int runs = 0;
            // The runs directly behind a hit in the scorebook belong to it, and any other entry
            // ends the search. SINGLE, RUN, RUN, OUT gives two runs.
            for (std::size_t next = index + 1; next < plays.size() && plays[next].result == GameHit::RUN; ++next) {
                ++runs;
                // The batter's own run counts but he is not named among those he drove in. A home
                // run with one man on gives two runs and one scorer.
                if (plays[next].hitterId == batter.id) continue;
                if (const auto runner = batting.getBatterById(plays[next].hitterId)) scorers.push_back(runner->name);
            }
            // Both scores are copied before the runs are added, since ScoringType needs the state
            // on either side of the hit.
            const int beforeHome = home;
            const int beforeVisitors = visitors;
            runsSoFar += runs;
            Batting() += runs;
            const int type = ScoringType(hotspot.isHomeTeam, beforeHome, beforeVisitors, home, visitors);

            std::string text = HitSentence(play.result, batter);
            text += runs > 0 ? ScoringSentence(play.result, type, runs, scorers, batter) : ". ";
            // A home run ends the story at once. Another hit does so when it scores, the club
            // already had a run on the board, and the half-inning has reached four: after a
            // two-run double, a two-run single is the last play told.
            if (play.result == GameHit::HOMERUN || (runs > 0 && battingBefore > 0 && runsSoFar >= SUMMARY_RUNS)) {
                isOver = true;
                isSummed = true;
            }
            ++hits;
            afterOut = false;
            // A hit that scored ends with a line break and perhaps a quote, so the next hit must
            // not be joined to it.
            afterHit = runs == 0;
            isOver |= Batting() >= target;  // the rest of the half-inning changed nothing
            return text;
        }

        // Templates are picked by the number of hits told before this one, so 0 stands for the
        // first.
        std::string HitSentence(int result, const BaseballBatter& batter) const {
            const auto* sample = DrawTemplate(Texts().hitsLabels, "hit sentence",
                                              [&](const KelvarHitSample& hit) { return Fits(hit.hitsCount, hits); });
            if (!sample) return {};
            Tokens tokens;
            tokens.Add(BATTER_TOKEN, bold(batter.name))
                .Add(PITCHER_TOKEN, bold(pitcher.name))
                .Add("PITCH", Pitch())
                .Add("SPEED", Speed())
                .Add("HITVERB", HitVerb(result));
            std::string sentence = tokens.AddGenderWords(batter).Expand(sample->text, ARTICLE);
            if (!afterHit) return sentence;
            // The pitcher was named in the hit just before, so he is left out this time. The
            // phrase must match the bold name exactly.
            return Joined(ReplaceAll(sentence, " from " + bold(pitcher.name).str(), ""));
        }

        std::string ScoringSentence(int result, int type, int runs, const std::vector<std::string>& scorers,
                                    const BaseballBatter& batter) const {
            std::string text;
            // Without a named scorer, as after a solo home run, this part is left out and only the
            // label and the quote remain.
            if (!scorers.empty()) {
                text = ", scoring " + MarkupText::Escaped(StringExtensions::Join(", ", scorers)).str();
                // With a single scorer the last comma would be the one before "scoring", so the
                // swap is made only for two or more. "A, B, C" becomes "A, B and C", where the 2
                // skips the comma and its blank.
                if (scorers.size() > 1) {
                    const std::size_t last = text.rfind(", ");
                    text = text.substr(0, last) + " and " + text.substr(last + 2);
                }
            }
            if (const auto* label = DrawTemplate(Texts().runsLabels, "runs sentence",
                                                 [&](const KelvarSample& sample) { return sample.type == type; })) {
                text += Tokens().Add(RUN_TOKEN, RunWord(runs)).Expand(label->text, ARTICLE);
            }
            return text + LINE_BREAK + Quote(result, type, runs, batter);
        }

        // A home run gets its own kind of quote, whatever it did to the score. The quote is part
        // of the recap whether or not it also goes on the feed.
        std::string Quote(int result, int type, int runs, const BaseballBatter& batter) const {
            const int quoteType = result == GameHit::HOMERUN ? SCORING_HOMERUN_QUOTE : type;
            const auto* sample =
                DrawTemplate(Texts().runsInterviews, "runs quote",
                             [&](const KelvarInterviewSample& quote) { return quote.type == quoteType; });
            if (!sample) return {};
            Tokens tokens;
            tokens.Add(PITCHER_DESC_TOKEN, writer.PitcherDescription(pitcher))
                .Add(PITCHER_TOKEN, bold(pitcher.name))
                .Add(BATTER_DESC_TOKEN, writer.BatterDescription(batter))
                .Add(BATTER_TOKEN, bold(batter.name))
                .Add(RUN_TOKEN, RunWord(runs))
                .Add(COACH_TOKEN, batting.coachName)
                .AddGenderWords(batter);
            const std::string quote = tokens.Expand(sample->text, ARTICLE);
            // The feed is null when the persona engine is not baseball's, so it is tested before
            // use. The chance is rolled only for quotes that are allowed there.
            if (sample->CanBeUsedForPersona && writer.feed && RandomExtension::RollD100() < QUOTE_ON_FEED_CHANCE) {
                IPersonaEngine& persona = DataContainer::Instance().GetPersonaEngine();
                writer.feed->AddKelvarInterviewMessage(persona.getRandomReporter(), quote);
            }
            return quote;
        }

        std::string Summary() const {
            std::string text;
            // Builds a fresh set for each sentence, so the RUNS of the first do not carry over
            // into the second.
            const auto teamTokens = [&] {
                Tokens tokens;
                tokens.Add("BATTINGTEAM", THE + batting.name).Add("PITCHINGTEAM", THE + fielding.name);
                return tokens;
            };
            // Counts the whole half-inning, including runs after the point where the story
            // stopped. If the telling ended at four and two more scored, the sentence says six.
            const int runsOfHalf = static_cast<int>(std::ranges::count(plays, GameHit::RUN, &GameHit::result));
            // Both conditions are needed: a solo home run also cuts the story short, but one run
            // is not worth a summing-up.
            if (isSummed && runsOfHalf > MANY_RUNS) {
                if (const auto* sample = DrawTemplate(Texts().inningManyRunsLabel, "big-inning sentence"))
                    text += teamTokens().Add("RUNS", CountWithNo(runsOfHalf, "run")).Expand(sample->text, ARTICLE);
            }
            // This aside does not depend on the story being cut short; it needs the half-inning
            // that took the lead in a one-sided game.
            if (hotspot.isTakingLeadInning() && writer.game.gameType == GAME_TYPE_DOMINANT) {
                const auto* sample =
                    DrawTemplate(Texts().inningAdditionnalInfo, "inning aside",
                                 [&](const KelvarSample& info) { return info.type == GAME_TYPE_DOMINANT; });
                if (sample) text += teamTokens().Expand(sample->text, ARTICLE);
            }
            return text;
        }

        // Smooths the places where separately drawn sentences meet. The fixes run in order and
        // build on each other: "then  Then" first loses a blank and only then matches "then Then",
        // which becomes "then".
        std::string Tidy(std::string text) const {
            constexpr std::array<std::pair<const char*, const char*>, 6> FIXES = {{{". , ", ", "},
                                                                                   {"then  ", "then "},
                                                                                   {"and  ", "and "},
                                                                                   {"and Then ", "and then "},
                                                                                   {"then Then", "then"},
                                                                                   {". the ", ". The "}}};
            for (const auto& [from, to] : FIXES) text = ReplaceAll(text, from, to);
            const std::string name = bold(pitcher.name).str();
            // When one sentence ends with the pitcher's name and the next begins with it, the
            // second mention becomes a capitalized pronoun.
            return ReplaceAll(text, name + ". " + name,
                              name + ". " + StringExtensions::UcFirst(pitcher.GetGenderArticle()));
        }

        RecapWriter& writer;
        const Hotspot& hotspot;
        // The entries in scorebook order, runs included; HitPlay relies on each run standing
        // behind its hit.
        const std::vector<GameHit>& plays;
        const BaseballTeam& batting;
        const BaseballTeam& fielding;
        const BaseballPitcher& pitcher;
        // The score at the current point of the story, not at the end of the half-inning.
        int home;
        int visitors;
        int target = 0;
        // Runs of this half-inning alone, unlike the two scores, which include earlier innings.
        int runsSoFar = 0;
        int hits = 0;
        int outs = 0;
        int strikeouts = 0;
        // At most one of afterOut and afterHit is true: an out clears the second, a hit the first,
        // and a walk both.
        bool afterOut = false;
        bool afterHit = false;
        bool isOver = false;
        // Set only along with isOver, when a home run or a big inning cut the story short.
        // Reaching the target alone leaves it false.
        bool isSummed = false;
    };

    std::string DescribeHalfInning(const Hotspot& hotspot) {
        const HitResults& halves = hotspot.isHomeTeam ? score.HomeHitResults : score.VisitorHitResults;
        const auto half = halves.find(hotspot.inning);
        // An inning that is not in the scorebook, or has no entries, gives an empty text.
        if (half == halves.end() || half->second.empty()) return {};
        const BaseballTeam& batting = hotspot.isHomeTeam ? *game.homeTeam : *game.visitorTeam;
        const BaseballTeam& fielding = hotspot.isHomeTeam ? *game.visitorTeam : *game.homeTeam;
        // The first entry of a half-inning carries the pitcher's id in hitterId. He belongs to the
        // fielding club, and without him there is no story.
        const auto pitcher = fielding.getPitcherById(half->second.front().hitterId);
        if (!pitcher) return {};
        return HalfInning(*this, hotspot, half->second, batting, fielding, *pitcher).Tell();
    }

    // Picks one of several ways to name the pitcher, so that he is not called the same each time.
    // The entry numbers are positions in the translated list, so its order must not change; a
    // missing entry falls back to the bold name.
    MarkupText PitcherDescription(const BaseballPitcher& pitcher) const {
        const auto& descriptions = paper.pitcherAltDescriptions;
        const auto entry = [&](std::size_t index) {
            return index < descriptions.size() ? MarkupText(descriptions[index]) : bold(pitcher.name);
        };
        // The bands are 15, 20, 15, 10 and 10 wide, and the last 30 give the plain name.
        const double x = RandomExtension::NextDouble(0.0, 100.0);
        if (x < 15) {
            if (pitcher.hand != BaseballPlayer::HAND_LEFT) return entry(2);
            return entry(RandomExtension::RollD100() < 50 ? 0 : 1);
        }
        if (x < 35) {
            // The order decides when several fit: an all-star who also has a uniqueId is described
            // as an all-star.
            if (pitcher.playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) return entry(3);
            if (!pitcher.uniqueId.empty()) return entry(4);
            if (pitcher.playerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) return entry(8);
            return entry(5);
        }
        if (x < 50) return entry(5);
        if (x < 60) return entry(pitcher.isStarter ? 6 : 7);
        // With neither a nickname nor an MVP title, this band also ends at the plain name.
        if (x < 70) {
            if (!pitcher.nickname.empty()) return MarkupText::Escaped(pitcher.nickname);
            if (pitcher.isMvp()) return entry(9);
        }
        return bold(pitcher.name);
    }

    // Works like PitcherDescription, with its own list and its own order of entries.
    MarkupText BatterDescription(const BaseballBatter& batter) const {
        const auto& descriptions = paper.batterAltDescriptions;
        const auto entry = [&](std::size_t index) {
            return index < descriptions.size() ? MarkupText(descriptions[index]) : bold(batter.name);
        };
        const int roll = RandomExtension::RollD100();
        if (roll < 9) return entry(batter.hand != BaseballPlayer::HAND_RIGHT ? 1 : 0);
        // If none of the three fits, the roll is not lost: it goes on to the nickname below, just
        // like a roll from 29 to 58.
        if (roll < 29) {
            if (batter.playerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) return entry(4);
            if (batter.playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) return entry(2);
            if (!batter.uniqueId.empty()) return entry(3);
        } else if (roll > 58) {
            return bold(batter.name);
        }
        if (!batter.nickname.empty()) return MarkupText::Escaped(batter.nickname);
        return batter.isMvp() ? entry(5) : bold(batter.name);
    }

    // The starter's day, told from the half-innings that he pitched.
    std::string PitcherReport(const BaseballTeam& team, const HitResults& opposing) const {
        if (opposing.empty() || opposing.begin()->second.empty()) return {};
        // The pitcher named in the first half-inning of the results is taken as the starter.
        const auto pitcher = team.getPitcherById(opposing.begin()->second.front().hitterId);
        if (!pitcher) return {};

        const int gameScore = RoundedGameScore(score.getGameScoreForPitcher(team));
        // Uses the rounded score, so a raw 75 becomes 80 and counts as great. 80 and 90 give 2, 60
        // and 70 give 1, the rest 0.
        const int gameScoreType = gameScore >= GREAT_GAME_SCORE ? 2 : gameScore >= GOOD_GAME_SCORE ? 1 : 0;
        const double era = pitcher->SeasonEra();
        // A low average is good, so the comparison runs the other way. The limits belong to the
        // better band: 2.5 gives 2, and 3.0 gives 1.
        const int ratingCategory = era <= ACE_ERA ? 2 : era <= SOLID_ERA ? 1 : 0;

        int innings = 0, hits = 0, runs = 0, strikeouts = 0;
        for (const auto& [inning, plays] : opposing) {
            // A half-inning that another pitcher began is left out of the starter's numbers.
            if (plays.empty() || plays.front().hitterId != pitcher->id) continue;
            for (const GameHit& play : plays) {
                // Each comparison adds 1 when true. An entry with the pitcher's own id stands for
                // an inning he pitched.
                innings += play.hitterId == pitcher->id;
                hits += play.IsHit();
                runs += play.result == GameHit::RUN;
                strikeouts += play.result == GameHit::STRIKEOUT;
            }
        }

        const auto* performance =
            DrawTemplate(texts.pitcherPerformance, "pitcher performance",
                         [&](const KelvarPitcherSample& sample) { return sample.performance == gameScore; });
        const auto* expectation = DrawTemplate(
            texts.pitcherPerformanceExpectations, "pitcher expectation", [&](const KelvarPitcherSample& sample) {
                return sample.playerRatingCategory == ratingCategory && sample.gameScoreType == gameScoreType;
            });
        // The report needs both halves, the performance and how it compares with his season;
        // without one of them there is none.
        if (!performance || !expectation) return {};

        Tokens tokens;
        tokens.Add(PITCHER_DESC_TOKEN, PitcherDescription(*pitcher))
            .Add(PITCHER_TOKEN, bold(pitcher->name))
            .Add("GHITS", CountWithNo(hits, "hit"))
            .Add("GRUNS", CountWithNo(runs, "run"))
            .Add("GIP", CountWithNo(innings, "inning"))
            .Add("GK", CountWithNo(strikeouts, "K"))
            .Add("ERA", StringExtensions::format("{0:0.00} ERA", era))
            .Add("WINRECORD", StringExtensions::format("{0}-{1}", pitcher->seasonWins, pitcher->seasonLoses))
            .Add("TEAM", team.name)
            .Add("CITY", team.city)
            .Add(COACH_TOKEN, team.coachName)
            .AddGenderWords(*pitcher);
        // Both texts are expanded as one, so a "the" that a token brings in after a full stop gets
        // its capital across the seam too.
        return ReplaceAll(tokens.Expand(performance->text + expectation->text, ARTICLE), ". the ", ". The ");
    }

    std::string SameConference(const Standings& standings) const {
        const auto* sample = DrawTemplate(texts.articleConclusionsSameDivision, "same-conference standing");
        if (!sample) return {};
        // On equal ranks the winner is named first.
        const bool isWinnerFirst = standings.winnerStats.rank <= standings.loserStats.rank;
        const SportsTeam& first = isWinnerFirst ? standings.winner : standings.loser;
        const SportsTeam& second = isWinnerFirst ? standings.loser : standings.winner;
        // The gap is taken from the stats of the club named second. A gap of 1 makes GAME "game",
        // while 0 or 3 make it "games".
        const int behind = (isWinnerFirst ? standings.loserStats : standings.winnerStats).gb;
        Tokens tokens;
        tokens.Add("GB", behind)
            .Add(GAME_TOKEN, GameWord(behind))
            .Add("FIRSTTEAM", bold(first.getTeamCompleteName(true)))
            .Add("SECONDTEAM", bold(second.getTeamCompleteName(true)));
        return CapitalizedThe(tokens.Expand(sample->text, ARTICLE));
    }

    std::string Standing(const SportsTeam& team, const KelvarTeamStats& stats) const {
        const bool isLeader = stats.rank == 1;
        // The comparison picks templates that are not marked as behind for a leader, and those
        // marked as behind for everyone else.
        const auto* sample = DrawTemplate(texts.articleConclusionsStanding, "standing",
                                          [&](const KelvarConclusionSample& s) { return s.behind != isLeader; });
        if (!sample) return {};
        Tokens tokens;
        if (isLeader) {
            tokens.Add("LEAD", stats.lead).Add(GAME_TOKEN, GameWord(stats.lead));
        } else {
            tokens.Add("GB", stats.gb).Add(GAME_TOKEN, GameWord(stats.gb));
            // The first-ranked club may be missing from the stats; its name is then left empty.
            tokens.Add("FIRSTTEAM",
                       stats.firstRankedTeam ? bold(stats.firstRankedTeam->getTeamCompleteName(true)) : MarkupText());
        }
        tokens.Add("TEAM", bold(team.getTeamCompleteName(true)));
        return CapitalizedThe(tokens.Expand(sample->text, ARTICLE));
    }

    const BaseballKelvarEngine& paper;
    // Refers to the paper's own templates, which are not copied, so the paper must outlive the
    // writer.
    const KelvarData& texts;
    const BaseballGameScore& score;
    // Must stay declared before game, which is bound to its gameData; members are initialized in
    // the order of their declaration.
    RecapOutline outline;
    KelvarGameData& game;
    // Null when the persona engine is not baseball's; quotes are then printed in the recap only.
    IBaseballPersonaEngine* feed;
};

std::string BaseballKelvarEngine::createArticleAboutGamescore(const Season& season, const GameScore& gameScore,
                                                              const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                              const KelvarTeamStats& winnerStats,
                                                              const KelvarTeamStats& loserStats,
                                                              const PersonaCommentator& commentator,
                                                              bool addPersonaMessage) {
    // Counts as the finale once finale teams are listed and the winner has at least four playoff
    // wins; three are not enough.
    const bool isInPlayoffsFinale = !season.listPlayoffsFinaleTeamIds.empty() && winnerStats.PlayoffsWins > 3;
    return getArticleAboutGame(commentator, gameScore, winnerTeam, loserTeam, winnerStats, loserStats,
                               season.isInPlayoffs(), isInPlayoffsFinale, addPersonaMessage);
}

std::string BaseballKelvarEngine::getArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                                      const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                      const KelvarTeamStats& winnerStats,
                                                      const KelvarTeamStats& loserStats, bool isPlayoffs,
                                                      bool isInPlayoffsFinale, bool addPersonaMessage) {
    // Casts of pointers give null for another sport instead of throwing, so the check below can
    // log the mix-up and return an empty text.
    const auto* score = dynamic_cast<const BaseballGameScore*>(&gameScore);
    const auto* winner = dynamic_cast<const BaseballTeam*>(&winnerTeam);
    const auto* loser = dynamic_cast<const BaseballTeam*>(&loserTeam);
    if (!score || !winner || !loser) {
        Log::Write(Log::Kind::Error, "A recap is skipped: it was not a baseball game");
        return {};
    }
    // Only the winner is compared with the home id; if he is not at home, the loser is taken to
    // be.
    const bool isWinnerHome = winner->id == score->homeTeamId;
    RecapWriter writer(*this, *score, isWinnerHome ? *winner : *loser, isWinnerHome ? *loser : *winner);

    const IStringProvider& strings = DataContainer::Instance().GetStringProvider();
    // Each part is made in a statement of its own. Inside one long sum the order of the calls
    // would be left to the compiler, and with it the order of the random draws.
    const std::string introduction = writer.Introduction(strings, winnerTeam, loserTeam);
    const std::string description = writer.GameDescription();
    const std::string reports = writer.PitchingReports();
    const std::string conclusion =
        writer.Conclusion({winnerTeam, loserTeam, winnerStats, loserStats}, isPlayoffs, isInPlayoffsFinale);

    const std::string body =
        introduction + PARAGRAPH_SEPARATOR + description + reports + PARAGRAPH_SEPARATOR + conclusion;
    // The tokens of every part are already filled in, so the body is passed on verbatim. The
    // article is filed under the id of the game.
    const KelvarArticle article =
        createKelvarArticle(AuthorIdOf(commentator), commentator.name, writer.Headline(winnerTeam, loserTeam),
                            TextTemplate::Verbatim(body), gameScore.id, addPersonaMessage);
    // Gives back the text itself, not the link id that the league's articles return.
    return article.Content;
}

}  // namespace torvek
