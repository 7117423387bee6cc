#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/graphics.h"
#include "game/analytics/firebase_event_source.h"
#include "game/analytics/store_preference.h"
#include "game/core/constants/customise_options.h"
#include "game/core/constants/enums.h"
#include "game/core/lib/ui/popup.h"

class CoinFlyIn;
class VideoHandler;

/// States how much coins, keys or blueprints the player lacks for something and lays out what can cover it: a pack, the
/// starter pack, a free video pack and, for a car, an option or a chapter, an unlock by videos. It refreshes itself
/// as packs are bought and closes itself once the price is covered. It is made from a template by
/// `NotEnoughUIHandler`, and several may be open at once: a pack paid with coins opens a second one over the first.
class NotEnoughPopup : public OverlayPopup {
public:
    /// What the shortage is for.
    NAMED_ENUM(OfferTarget, CONTENT, ITEM, CURRENCY, COPBUSTING, SPINWHEEL, ENTRYPASS, PROPERTY)

    /// One shortage, filled by the screen that noticed it. It is shared, not copied: the caller may still set fields
    /// after showing it, and the popup reads them when it needs them.
    struct NotEnoughPopupData {
        int priceValue = 0;  ///< In the currency of `storePreference`.
        StorePreference storePreference = StorePreference::COINS;
        std::string carName{};  ///< The car to buy, or the car whose option is bought.
        OfferTarget offerTarget = OfferTarget::CONTENT;
        FirebaseEventSource sourceForEvent = FirebaseEventSource::None;
        VNLGameConstants::ChapterMode chapterMode = VNLGameConstants::ChapterMode::SCOLVAR;  ///< CONTENT, ENTRYPASS.
        int itemNumber = -1;                                                   ///< The option within its kind.
        CustomiseOptions customiseOptions = static_cast<CustomiseOptions>(0);  ///< 0 for a car.
        CarPaintFinish::Type finishType = CarPaintFinish::Type::GLOSSY;
        StorePreference targetCurrency = StorePreference::COINS;  ///< CURRENCY: what is being bought with coins.
        std::string propertyName{};
        /// Runs after every video watched for an option; without it an option is offered no video.
        std::function<void()> customisationVideoWatchSucessEvent;
        /// The videos an option still needs, from the screen that asked; none counts as none owed.
        std::function<int()> customisationVideosOwed;
        /// The videos an option costs in all, watched or not, from the screen that asked.
        std::function<int()> customisationVideoPrice;
        /// Reports an option's video that could not be shown: (price type, kind, popup type, option number).
        std::function<void(const std::string&, const std::string&, const std::string&, int)> customisationNoVideoEvent;
        std::function<void()> PopupClosedEvent;
    };
    using Request = std::shared_ptr<NotEnoughPopupData>;
    /// The record as the popup manager carries it.
    struct Carried : IPopupData {
        Request request;
        explicit Carried(Request request) : request(std::move(request)) {}
    };

    /// The request laid out last; it stays after its popup has closed.
    static inline Request notEnoughPopupData;

    // Set by the template.
    Builder starterPackPrefab, iapStorePrefab, iapPrefab, videoPrefab, freeVideoPackPrefab;
    Ref<Object> packContainer;
    Ref<ui::Text> title, description, balance;
    Ref<ui::Image> balanceIcon;
    Ref<CoinFlyIn> coinCollector;
    Ref<Object> coinCollectionPoint, reachPoint;
    Ref<Object> storeButton;   ///< Shown for a car of the level end.
    bool offersVideos = true;  ///< Whether `SetUpVideoItem` runs after the offers are laid out.

    std::vector<Ref<Object>> storePacks, offerHandlerList;
    std::string screen;  ///< The screen that shows it, for analytics.
    Ref<VideoHandler> videoHandlerRef;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { ShowOfferUI(); }
    void Update() override;

    const NotEnoughPopupData& Data() const;
    Request Shown() const;
    /// The price less the balance of the short currency; 0 or less once it is covered.
    int GetShortage() const;
    void Localise();
    void ShowOfferUI();
    void OpenUI();
    void Close() override;
    /// The level end's car: closes the popup and sends the player to the store's coins.
    void OpenStoreForCar();
    /// Closes a tenth of a second later, in real time, once the price is covered; else states the new shortage.
    void Refresh();
    void RefeshTheBackgroundIAPs();
    void SpecialOfferPurchased() { RefeshTheBackgroundIAPs(); }
    void NornalIAPPurchased() { RefeshTheBackgroundIAPs(); }
    void NotEnoughCoinPopupFirebaseEvents(OfferTarget source, const std::string& action);
    /// The coin pack whose coins cover `price`, or else the largest.
    static std::string GetAppropiratePack(int price);
    /// The word that the offers report as their source.
    std::string SourceLabel() const;
    /// The text key of the message; empty where none fits, which leaves the template's words.
    std::string MessageKey() const;

    // Unlocking by videos.

    /// Whether the request owes videos that the popup may take in place of the currency.
    bool OwesVideos() const;
    /// Lays the video item out in `rectTransformPara`.
    void SetUpVideoItem(Object& rectTransformPara);
    /// What the request costs in videos, or -1: an option's whole price, a car's or a chapter's videos still owed.
    int GetVideoCountIfVideoAvailable() const;
    void WatchVideoButtonPressed();
    void WatchVideoToSetCarCustomisation();
    void WatchVideoToUnlockCar();
    /// One video watched for the car.
    void UnlockCarbyAds();
    /// One video watched for the chapter.
    void UnlockChapterByWatchAd();

private:
    Routine CloseSoon();
    void ShowBalance();
    void AddOffers(const std::string& source);
    Object& AddTile(const Builder& prefab, std::string_view name);

    bool isCloseScheduled = false, isClosed = false;
    bool isLeavingForStore = false;  ///< Closed by the store button: the player did not put the car off.
    int shownBalance = -1;
};

void BuildNotEnoughPopup(Object& root);
void BuildNotEnoughPopupOpenWorld(Object& root);
