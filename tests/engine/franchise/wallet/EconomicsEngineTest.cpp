/*
 * Checks the wallet: what a purchase takes and gives, which ones are refused, and what reaches the
 * storage. The fixture gives the engine a small catalogue and a saver in memory. Tests act through
 * the engine and read the result either from it or, through Reloaded, from the saved copy. The
 * difference matters, because gifts stay in memory until SaveWallet while purchases and used items
 * are saved at once.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Economics : public testing::Test {
protected:
    // Member initialisers run before this body, so the engine is fetched before the saver is in
    // place.
    Economics() {
        DataContainer::Instance().DataSaver = saver;
        engine.Items = Catalogue();
    }

    // Two currencies; "cap" does not stack, "ticket" is spent at once, "relic" is not for sale.
    static InventoryItemDefinitions Catalogue() {
        const Currency tokens{.Id = "ST"}, coins{.Id = "GC"};
        InventoryItemDefinitions catalogue;
        // ListPrices runs parallel to ListPriceCurrencies: a boost costs 100 ST or 3 GC. "short"
        // names two currencies but one price, and it has no tag.
        catalogue.ListItems = {
            {.Id = "boost", .ListTags = {"Saga"}, .ListPriceCurrencies = {tokens, coins}, .ListPrices = {100, 3}},
            {.Id = "cap",
             .ListTags = {"Saga"},
             .IsStackable = false,
             .ListPriceCurrencies = {tokens},
             .ListPrices = {50}},
            {.Id = "ticket",
             .ListTags = {"Saga", "Arena"},
             .IsStorable = false,
             .ListPriceCurrencies = {tokens},
             .ListPrices = {30}},
            {.Id = "relic",
             .ListTags = {"Saga"},
             .CanBeSold = false,
             .ListPriceCurrencies = {tokens},
             .ListPrices = {1}},
            {.Id = "short", .ListPriceCurrencies = {tokens, coins}, .ListPrices = {5}},
        };
        return catalogue;
    }

    // The wallet as the next run of the game finds it.
    Wallet Reloaded() {
        // With nothing saved this gives an empty wallet, so a test can compare amounts without
        // checking first.
        const auto wallet = saver->Load<Wallet>(EconomicsEngine::PREFS_WALLET, false);
        return wallet ? *wallet : Wallet{};
    }

    std::shared_ptr<MemoryDataSaver> saver = std::make_shared<MemoryDataSaver>();
    EconomicsEngine& engine = EconomicsEngine::GetInstance();
};

TEST_F(Economics, AFreshDeviceHoldsNothingAndCannotUseAnItem) {
    EXPECT_EQ(engine.GetCurrencyAmount("ST"), 0);
    EXPECT_EQ(engine.GetItemsCount("reset"), 0);
    EXPECT_FALSE(engine.UseItem("reset"));
    // Neither the questions nor the refused use may write a wallet.
    EXPECT_FALSE(saver->Load<Wallet>(EconomicsEngine::PREFS_WALLET, false));
}

TEST_F(Economics, APurchaseIsPaidSavedAndCounted) {
    // Two boosts leave 60, too little for a third, and the ticket then takes 30. Nobody calls
    // SaveWallet here, so the purchase itself has to save.
    engine.AddCurrency("ST", 260);
    EXPECT_TRUE(engine.PurchaseItem("boost", "ST"));
    EXPECT_TRUE(engine.PurchaseItem("boost", "ST"));
    EXPECT_FALSE(engine.PurchaseItem("boost", "ST"));  // 60 left
    EXPECT_TRUE(engine.PurchaseItem("ticket", "ST"));  // paid, and nothing kept

    const Wallet saved = Reloaded();
    EXPECT_EQ(saved.GetCurrencyAmount("ST"), 30);
    EXPECT_THAT(saved.MapItemIdAndCount, ElementsAre(Pair("boost", 2)));
}

TEST_F(Economics, RefusedPurchasesChangeNothing) {
    engine.AddCurrency("ST", 500);
    engine.AddCurrency("GC", 1);
    ASSERT_TRUE(engine.PurchaseItem("cap", "ST"));
    const struct {
        const char* item;
        const char* currency;
    } refusals[] = {
        {"cap", "ST"},      // does not stack
        {"cap", "GC"},      // no price in coins
        {"boost", "GC"},    // costs 3 coins
        {"short", "GC"},    // its second price is missing from the catalogue
        {"nothing", "ST"},  // unknown
    };
    for (const auto& [item, currency] : refusals) EXPECT_FALSE(engine.PurchaseItem(item, currency)) << item;
    // From 500 ST the one accepted cap took 50; the refusals took nothing, in memory or in the
    // save.
    EXPECT_EQ(engine.GetCurrencyAmount("ST"), 450);
    EXPECT_EQ(engine.GetCurrencyAmount("GC"), 1);
    EXPECT_EQ(Reloaded().GetCurrencyAmount("ST"), 450);
}

TEST_F(Economics, AnItemUsedUpKeepsItsEntryAtZero) {
    // "reset" is not in the test catalogue. The wallet counts by id and needs no definition to add
    // or use an item.
    engine.AddItemToWallet("reset");
    engine.AddItemToWallet("reset");
    EXPECT_TRUE(engine.UseItem("reset"));
    EXPECT_TRUE(engine.UseItem("reset"));
    EXPECT_FALSE(engine.UseItem("reset"));
    EXPECT_THAT(Reloaded().MapItemIdAndCount, ElementsAre(Pair("reset", 0)));
}

// Tokens on a full wallet stay at the limit instead of wrapping to a debt.
TEST_F(Economics, TokensStopAtTheLimitOfTheirType) {
    engine.AddCurrency("ST", std::numeric_limits<long>::max() - 10);
    // Only 10 of the 1200 fit. The rest is lost, so the 50 taken next come off the limit itself.
    engine.AddCurrency("ST", 1200);
    EXPECT_EQ(engine.GetCurrencyAmount("ST"), std::numeric_limits<long>::max());
    engine.AddCurrency("ST", -50);
    EXPECT_EQ(engine.GetCurrencyAmount("ST"), std::numeric_limits<long>::max() - 50);
}

TEST_F(Economics, GiftsWaitForTheSaveAndTheWalletOutlivesTheRun) {
    engine.AddCurrency("ST", 100);
    engine.AddItemToWallet("legend");
    // Still 0 because the gift has not been saved yet.
    EXPECT_EQ(Reloaded().GetCurrencyAmount("ST"), 0);
    engine.SaveWallet();

    ResetProcess();
    // After the reset the saver has to be installed again before the wallet is read. From here on
    // the test uses the newly fetched instance, not the fixture's reference.
    DataContainer::Instance().DataSaver = saver;
    EconomicsEngine& next = EconomicsEngine::GetInstance();
    EXPECT_EQ(next.GetCurrencyAmount("ST"), 100);
    EXPECT_EQ(next.GetItemsCount("legend"), 1);
}

TEST_F(Economics, TheShopSellsWhatIsTaggedAndForSaleInCatalogueOrder) {
    std::vector<std::string> ids;
    for (const InventoryItemDefinition* item : engine.GetShopItemsForTag("Saga")) ids.push_back(item->Id);
    // "relic" is missing because it is not for sale, "short" because it has no tag. The lookup by
    // id below applies no such filter and still finds the relic.
    EXPECT_THAT(ids, ElementsAre("boost", "cap", "ticket"));
    EXPECT_EQ(engine.GetItemById("relic")->GetPriceByCurrency("ST"), 1);
    EXPECT_EQ(engine.GetItemById("relic")->GetPriceByCurrency("GC"), InventoryItemDefinition::NOT_PRICED);
    EXPECT_EQ(engine.GetItemById("none"), nullptr);
}

// Does without the fixture, which would replace Items by its own catalogue. The engine must start
// afresh for this test, or the items of an earlier one would show up in the list.
TEST(EconomicsCatalogue, TheShippedSagaItemsAreForSaleInTokens) {
    DataContainer::Instance().DataSaver = std::make_shared<MemoryDataSaver>();
    std::vector<std::string> ids;
    for (const InventoryItemDefinition* item : EconomicsEngine::GetInstance().GetShopItemsForTag("Saga")) {
        ids.push_back(item->Id);
        EXPECT_GT(item->GetPriceByCurrency("ST"), 0) << item->Id;
    }
    EXPECT_THAT(ids, ElementsAre("reset", "autowin", "easy_mode", "legend"));
}

}  // namespace
}  // namespace torvek
