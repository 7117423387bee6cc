/*
 * Presses the price buttons on the store's screen and its popups and compares each caption with
 * what the sheet asks, what the purchase service charges and what the analytics report.
 * WalkEveryPrice does the pressing, declines each question and answers the set of products it met,
 * so that a test can also tell which ones were on show. The offers have to be ready before a
 * screen is opened, or their cards would be missing from the walk. The last test applies the
 * prices to an offer document without any screen.
 */
#include <set>

#include "engine/base/json.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/store/not_enough_popup.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/store/store.h"
#include "game/store/store_prices.h"
#include "game/store/vnl_iap_helper.h"
#include "services/backends/analytics_log.h"
#include "services/backends/purchases.h"
#include "services/services.h"
#include "support/game_test.h"

namespace {

using namespace VNLGameConstants;
using services::Purchases;

// Needs a launched game with the screen already built, since the helpers read live controls.
class PricesTest : public GameTest {
protected:
    /// The words on a control's caption.
    static std::string Caption(const ui::Button& button) {
        const ui::Text* text = button.Self().GetInChildren<ui::Text>();
        // A button without a text gives an empty caption, which the walk passes over as no price.
        return text ? text->text : "";
    }

    /// The confirmation sheet's button, as the player reads it.
    static std::string SheetButton() {
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            if (item.name == "ok") return item.text;
        }
        // A readable answer in place of an empty one, so a failed comparison says that no sheet
        // was open.
        return "no sheet";
    }

    /// Presses every price button under `root` that sells for money and holds what it promised against what the
    /// sheet asks, what the back end will charge and what the analytics report. Answers the products walked.
    static std::set<std::string> WalkEveryPrice(const Object& root) {
        std::set<std::string> walked;
        for (ui::Button* button : root.GetAllInChildren<ui::Button>()) {
            // Read before the press, because it is the promise that everything after it is held
            // against.
            const std::string card = Caption(*button);
            // Passes over buttons priced in coins, those already marked as purchased and those
            // that can't be pressed; only a caption that begins with a dollar sign is a money
            // price.
            if (!card.starts_with("$") || !button->interactable) continue;
            // Remembers how many reports there were, to tell a report of this press from an older
            // one.
            const size_t asked = services::Analytics().Sent("iap_get").size();
            button->Click();
            RunFrames(3);
            const std::optional<Purchases::Question>& question = services::Purchasing().Asking();
            // A price button that opens no question is a failure, but the walk goes on to check
            // the remaining buttons.
            if (!question) {
                ADD_FAILURE() << button->Self().name << " at " << card << " asks nothing";
                continue;
            }
            // Refers into the open question, so it is used only before the question is answered
            // below.
            const std::string& id = question->product.id;
            walked.insert(id);
            EXPECT_EQ(question->product.price, card) << id << " on " << button->Self().name;
            EXPECT_EQ(store_prices::Of(id), card) << id << ": the back end's own price";
            EXPECT_EQ(SheetButton(), Tr("Purchase.Confirm.Button", card)) << id;
            const std::vector<services::LoggedEvent> sent = services::Analytics().Sent("iap_get");
            // The price is compared only if this press sent a new report and that report carries
            // the price as text.
            if (sent.size() > asked && sent.back().Params()["iap_price"].IsString()) {
                EXPECT_EQ(sent.back().Params()["iap_price"].String(), card) << id << ": its analytics";
            }
            // Declines, so nothing is bought: the other buttons keep their state and the next one
            // can put its own question.
            services::Purchasing().Confirm(false);
            RunFrames(3);
        }
        return walked;
    }
};

TEST_F(PricesTest, EveryPriceOfTheStoreIsTheOneTheSheetAsksAndTheBackEndCharges) {
    // Prices stored by an older build, which the back end's answer must replace.
    prefs::SetString("Coin_Pack_2_IAP", "$ 0.49");
    prefs::SetString("SPECIAL_OFFER_6_IAP", "$ 0.49");
    Launch();
    // The offers load on their own time, and the store shows their cards only once they are ready.
    ASSERT_TRUE(RunUntil([] { return SpecialOfferManager::Instance && SpecialOfferManager::Instance->IsReady; }));
    // Loaded beside the running scene, which stays in place.
    scenes::Load(StoreSceneName, scenes::Mode::Additive);
    RunFrames(6);
    ASSERT_TRUE(Store::instance && FindObject("store_screen"));

    const std::set<std::string> walked = WalkEveryPrice(*FindObject("store_screen"));
    // The three live offers, the five coin packs and the one-time packs were all on show.
    for (const char* id : {IAP_Special_Offer_1, IAP_Special_Offer_6, IAP_Special_Offer_7, IAP_PACK_1, IAP_PACK_2,
                           IAP_PACK_3, IAP_PACK_4, IAP_PACK_5, IAP_No_Ads, IAP_Combo_MegaPack, IAP_VIP_Pack})
        EXPECT_TRUE(walked.contains(id)) << id << " was not on show";
    // The old "$ 0.49" has been replaced in the save too, not just on the card.
    EXPECT_EQ(Coin_Pack_2_IAP.Get(), store_prices::Of(IAP_PACK_2));
}

TEST_F(PricesTest, TheCategoryPackPriceTextsAreNeverWrittenByTheStore) {
    // Pointers to the stored values themselves, so that each one's own key can be used to write it
    // and to name it on failure.
    const Stored<std::string>* const texts[] = {
        &SPORTS_Pack_IAP, &CONCEPT_Pack_IAP, &SUV_Pack_IAP,   &VINTAGE_Pack_IAP, &TRUCKS_Pack_IAP, &MUSCLE_Pack_IAP,
        &SEDAN_Pack_IAP,  &_911_Pack_IAP,    &HATCH_Pack_IAP, &CRAZY_Pack_IAP,   &BUS_Pack_IAP,    &DESIGNER_Pack_IAP};
    for (const auto* text : texts)
        prefs::SetString(std::string(text->Key()), "$ 0.49");  // As an older build left them.
    Launch();
    ASSERT_TRUE(RunUntil([] { return SpecialOfferManager::Instance && SpecialOfferManager::Instance->IsReady; }));
    scenes::Load(StoreSceneName, scenes::Mode::Additive);
    RunFrames(6);
    // The text written before the launch is still there after the store has been built, so these
    // twelve must not be read as current prices.
    for (const auto* text : texts) EXPECT_EQ(text->Get(), "$ 0.49") << text->Key();
}

TEST_F(PricesTest, TheOfferPopupAndTheShortfallPopupAskWhatTheirCardsSay) {
    Launch();
    // Popups need a canvas in the scene to open on.
    LoadScene([](Object& root) { root.AddChild("popups").Add<PopupCanvas>("Test"); });
    ASSERT_TRUE(RunUntil([] { return SpecialOfferManager::Instance && SpecialOfferManager::Instance->IsReady; }));
    SpecialOfferManager::Instance->ShowOffer(0, "test");
    RunFrames(6);
    ASSERT_TRUE(FindObject("special_offer"));
    // The popup shows the whole list of offers and not only the one it was opened at, so one walk
    // meets all three.
    const std::set<std::string> offers = WalkEveryPrice(*FindObject("special_offer"));
    for (const char* id : {IAP_Special_Offer_1, IAP_Special_Offer_6, IAP_Special_Offer_7})
        EXPECT_TRUE(offers.contains(id)) << id << " was not on show";
    SpecialOfferPopup* popup = FindObject("special_offer")->GetInParents<SpecialOfferPopup>();
    ASSERT_TRUE(popup);
    // Closed first, so that the shortfall popup opens with nothing in front of it.
    popup->Close();
    RunFor(1);

    // A shortfall of coins offers packs and the starter pack on offer.
    NotEnoughUIHandler::ShowNotEnoughPopup(
        std::make_shared<NotEnoughPopup::NotEnoughPopupData>(NotEnoughPopup::NotEnoughPopupData{
            .priceValue = ScoreManager::GetCoinBalance() + 5000, .offerTarget = NotEnoughPopup::OfferTarget::ITEM}));
    RunFrames(4);
    // The price is 5000 above the balance, so the shortfall is exactly 5000 whatever the wallet
    // holds.
    ASSERT_FALSE(NotEnoughUIHandler::Instance->popups.empty());
    // Walks from the root above the popup, which takes in buttons that are not below the popup
    // itself.
    const std::set<std::string> packs = WalkEveryPrice(NotEnoughUIHandler::Instance->popups.back()->Self().Root());
    EXPECT_FALSE(packs.empty()) << "the popup offered nothing to buy";
}

TEST_F(PricesTest, AnOfferTakesThePriceOfItsProductAndOfThePackItIsComparedWith) {
    Launch();
    SpecialOfferDataModel document;
    // Fills only the four fields that pricing reads and leaves the rest at their defaults.
    const auto offer = [](std::string id, std::string value, std::string original, std::string originalValue) {
        SpecialOfferDataModel::SpecialOffer made;
        made.offer_iap_id = std::move(id);
        made.offer_value = std::move(value);
        made.original_iap_id = std::move(original);
        made.original_value = std::move(originalValue);
        return made;
    };
    document.offers = {offer(IAP_Special_Offer_6, "$ 4.99", IAP_PACK_5, "$ 1.00"),
                       // A car is sold under the back end's prefix at the price its requester names.
                       offer("com.vornel.qmrt.some_car", "$ 2.49", "com.vornel.qmrt.other_car", "$ 3.49")};
    // Changes the document in place: a product the back end lists takes its price from there, and
    // one it does not list keeps the price it came with.
    store_prices::Apply(document);
    EXPECT_EQ(document.offers[0].offer_value, services::Purchasing().Find(IAP_Special_Offer_6)->price);
    // The price to compare with is looked up under its own id, so the "$ 1.00" given here is
    // replaced as well.
    EXPECT_EQ(document.offers[0].original_value, services::Purchasing().Find(IAP_PACK_5)->price);
    EXPECT_EQ(document.offers[1].offer_value, "$ 2.49");
    EXPECT_EQ(document.offers[1].original_value, "$ 3.49");
}

}  // namespace
