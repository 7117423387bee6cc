#pragma once

#include "engine/ui/node.h"
#include "game/level/store_link.h"
#include "game/store/offers/special_offer_data.h"

class PurchaseButton;

/// A fixed panel of one offer, in the store's offer area or on the level end: percentage, rewards, the offer's
/// price on its buy button, the regular pack's price, and the offer's own pictures and texts. It buys the offer.
class SpecialOfferHandler : public SpecialOfferCard {
public:
    std::string screen;  ///< Its screen, for analytics; "levelend" puts each reward on its own line.
    Ref<ui::Text> offerPercentage, reward;
    Ref<PurchaseButton> iapButton;          ///< The offer's price, which buys it.
    Ref<PurchaseButton> originalIAPButton;  ///< The regular pack's price, shown struck out.
    SpecialOfferDataModel::SpecialOffer offer;
    bool splitLine = false;

    /// Nothing for an id that no offer has.
    void init(const std::string& specialOfferPackID) override;
    void OnEnable() override;
    void OnDisable() override;
    /// The language changed: the texts are written again.
    void RunMethod();
    void Localise();

protected:
    /// Prices both buttons; a tap on the buy button runs `TapReport`, then asks for the offer, then `PurchaseResult`.
    void InitButtons(const std::string& source);
    virtual void TapReport();
    virtual void PurchaseResult(bool succeeded);

private:
    void Report(const std::string& eventName) const;
};

/// The store's offer area: the starter pack's panel and the ordinary panels, each hidden when its offer runs out.
class SpecialOfferUIHandlerStore : public Component {
public:
    std::vector<Ref<SpecialOfferHandler>> offerPrefabsObjs;
    Ref<SpecialOfferHandler> offerPrefabsStarterPack;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    void ShowOfferUI();
    void SetUpUI();
    void CheckForRemainingTime();
    void ClosePopupTimerIsOver();
    void SpecialOfferPurchased();
    void NornalIAPPurchased() { RefeshTheBackgroundIAPs(); }
    void RefeshTheBackgroundIAPs();

private:
    /// Tells the store whether a starter pack is on offer here, so that it does not show two.
    void TellStarterShown() const;

    /// The document index that each shown panel shows.
    std::vector<std::pair<Ref<SpecialOfferHandler>, int>> shown;
};

/// The reward text of an offer, as its panels show it.
std::string OfferRewardText(const SpecialOfferDataModel::SpecialOffer& offer, const std::string& screen,
                            bool splitLine);

/// A panel of one offer, hidden until it is filled.
SpecialOfferHandler& BuildOfferPanel(ui::Node parent, std::string_view name, const std::string& screen);
/// The special offers' panels: the starter pack's and two more, in a row; each is hidden until it is filled.
SpecialOfferUIHandlerStore& BuildSpecialOfferPanels(ui::Node parent);
