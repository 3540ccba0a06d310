/*
 * Shows three generator cards, for fans, money and training points, and sells the next level of
 * each. A GeneratorKind holds what sets one card apart, so a single Build and a single updateCard
 * serve all three, and the click handlers only pair a kind with its card. The fans and money on
 * display belong to minorTeam, while the training points are read from coachTeam. A successful
 * purchase is saved first and then redraws the points and the cards.
 */
#include "ui/franchise/farm/TrainingScreen.h"

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"

namespace torvek {

// Pointers to members let the same code work on whichever MinorTeam is current. The type stays
// outside the unnamed namespace because the header forward-declares it for the signatures of Build
// and updateCard.
struct GeneratorKind {
    struct Currency {
        double MinorTeam::*stock;
        const char* priceKey;
        const char* shortageKey;
    };

    int revenueType;
    std::vector<int> MinorTeam::*levels;
    bool (MinorTeam::*build)(const IdleGeneratorsData&);
    // The build method is not told the currency, so this steers only the price text, the
    // affordability mark and the shortage toast.
    Currency paidIn;
    const char* hintKey;
    const char* incomeKey;
};

namespace {

constexpr GeneratorKind::Currency IN_FANS{&MinorTeam::Fans, "training_upgrade_with_popularity", "training_error_fans"};
constexpr GeneratorKind::Currency IN_MONEY{&MinorTeam::Money, "training_upgrade_with_money", "training_error_money"};

constexpr GeneratorKind FANS{MinorTeam::REVENUE_TYPE_FANS, &MinorTeam::ListFansGenerators,
                             &MinorTeam::addFanGenerator,  IN_FANS,
                             "training_fans_hint",         "farm_training_fans_income"};
constexpr GeneratorKind MONEY{MinorTeam::REVENUE_TYPE_MONEY, &MinorTeam::ListMoneyGenerators,
                              &MinorTeam::addMoneyGenerator, IN_FANS,
                              "training_money_hint",         "farm_training_money_income"};
constexpr GeneratorKind TRAINING{MinorTeam::REVENUE_TYPE_TRAINING, &MinorTeam::ListTrainingPointsGenerators,
                                 &MinorTeam::addTrainingGenerator, IN_MONEY,
                                 "training_training_points_hint",  "farm_training_points_income"};

const IdleGeneratorsData& GeneratorsData() {
    return DataContainer::Instance().GetIdleGeneratorsData();
}

// The result is a value worked out from the team's present level list, so it has to be fetched
// again after a build.
IdleGenerator GeneratorOf(const MinorTeam& team, const GeneratorKind& kind) {
    return MinorTeam::getGeneratorForRevenueType(GeneratorsData(), team.*kind.levels, kind.revenueType);
}

// With a maxLevel of 5, a Count of 5 or more is complete and 4 is not.
bool IsComplete(const IdleGenerator& generator) {
    return generator.Count >= generator.maxLevel;
}

}  // namespace

REGISTER_SCREEN(TrainingScreen, "Clubhouse/TrainingScreen");

std::string_view TrainingScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_TRAINING;
}

void TrainingScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    FarmScreen::OnNavigateTo(args, fromBack);
    // The hints on the cards read the TeamName label back, so the header is brought up to date
    // before the cards are.
    UpdateHeaderUi();
    updatePoints();
    updateCards();
}

void TrainingScreen::OnBuildFanGeneratorClick() {
    Build(FANS, FansCard);
}

void TrainingScreen::OnBuildMoneyGeneratorClick() {
    Build(MONEY, MoneyCard);
}

void TrainingScreen::OnBuildTrainingGeneratorClick() {
    Build(TRAINING, TrainingCard);
}

void TrainingScreen::Build(const GeneratorKind& kind, GeneratorCard& card) {
    MinorTeam& team = *minorTeam;
    // A complete generator ends the click without a message. This check comes before the build,
    // because a failed build is reported as a shortage of the currency.
    if (IsComplete(GeneratorOf(team, kind))) return;
    if (!(team.*kind.build)(GeneratorsData())) return ToastWithTranslation(kind.paidIn.shortageKey);

    DataContainer::Instance().saveMinorTeam();
    updatePoints();
    // The other cards are redrawn too, since spending a stock can change what they can afford.
    updateCards();
    card.BuildButtonParticles.Play();
}

void TrainingScreen::updatePoints() {
    FansPoints.SetText(StringExtensions::format("{0:0.0}", minorTeam->Fans));
    MoneyPoints.SetText(StringExtensions::format("${0:0.0}", minorTeam->Money));
    TrainingPoints.SetText(coachTeam->TrainingPoints);
}

void TrainingScreen::updateCards() {
    updateCard(FANS, FansCard);
    updateCard(MONEY, MoneyCard);
    updateCard(TRAINING, TrainingCard);
}

void TrainingScreen::updateCard(const GeneratorKind& kind, GeneratorCard& card) {
    const MinorTeam& team = *minorTeam;
    const IdleGenerator generator = GeneratorOf(team, kind);
    const int price = generator.getNextLevelPrice();

    card.Level.SetText(IsComplete(generator) ? GetString("training_level_max")
                                             : GetString("training_level_formatter", generator.Count));
    card.LevelBar.SetValue(generator.Count, generator.maxLevel);
    card.Income.SetText(GetString(kind.incomeKey, generator.getRevenuePerClick()));
    card.Hint.SetText(StringExtensions::FromHtml(GetString(kind.hintKey, StringExtensions::LcFirst(TeamName.Text()))));
    card.BuildButton.SetVisible(!IsComplete(generator));
    card.BuildButton.SetText(GetString(kind.paidIn.priceKey, price));
    // The stock is a double and the price an int: 99.9 does not cover a price of 100, exactly 100
    // does.
    card.Affordable.SetVisible(team.*kind.paidIn.stock >= price);
}

}  // namespace torvek

#include "moc_TrainingScreen.cpp"
