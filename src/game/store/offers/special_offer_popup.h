#pragma once

#include "engine/render/texture.h"
#include "game/core/lib/ui/popup.h"
#include "game/store/offers/special_offer_data.h"

class PurchaseButton;
class Timer;
namespace ui {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace ui

class RewardItem;

/// Lays reward items and the "+" between them in a row.
class RewardHolder : public Component {
public:
    /// A reward item made from its template, as a child of the holder; none when the template holds no item.
    RewardItem* AddReward(const Builder& rewardItem);
    Object& AddItem(const Builder& item);
};

/// One reward: its icon and its count.
class RewardItem : public Component {
public:
    Ref<ui::Image> image;
    Ref<ui::Text> value;

    void Init(TexturePtr texture, int count);
};

/// A picture or a text that takes its content from the offer it shows, by its key: non-static ones look under the
/// offer's name first.
class SpecialOfferCreative : public Component {
public:
    bool isStatic = false;
    std::string key;
    std::string prefix;

    void SetPrefix(const std::string& offerName) {
        prefix = offerName;
        Load();
    }
    virtual void Load() = 0;
    void OnCreate() override {
        if (isStatic) Load();
    }
};

/// Shows the service's picture "prefix_key", else "key"; keeps its own picture when there is neither.
class SpecialOfferImage : public SpecialOfferCreative {
public:
    void Load() override;
};

/// Shows the text "prefix.key", else "Offer.key"; again at every language change.
class SpecialOfferText : public SpecialOfferCreative {
public:
    void Load() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// A page of the offer popup, also shown alone by the level end: price, percentage, rewards, the offer's pictures and
/// texts and a countdown. It buys the offer.
class SpecialOfferView : public Component {
public:
    Ref<PurchaseButton> iapButton, originalIAPButton;
    Ref<ui::Text> offerPercent;
    Ref<Timer> timer;
    Ref<RewardHolder> rewardHolder;
    Builder rewardItem, plusItem;
    Ref<Object> shade;  ///< Over a view that is not in focus.
    SpecialOfferDataModel::SpecialOffer OfferData;
    Signal<> close;  ///< The view asks to close.

    virtual void PopulateView(const SpecialOfferDataModel::SpecialOffer& offer, const std::string& screen);
    void Close() { close(); }

protected:
    /// The cars come first, each shown by its name.
    void AddCars(RewardHolder& holder, const SpecialOfferDataModel::SpecialOffer& offer) const;
    void AddRewards(RewardHolder& holder, const Builder& item,
                    const std::vector<SpecialOfferDataModel::Consumable>& rewards, bool plusFirst) const;

private:
    void TapReport();
    void PurchaseResult(bool succeeded);
    void Report(const std::string& eventName) const;

    std::string screen;
};

/// A view that also shows what the regular pack gives, struck out.
class SpecialOfferMoreValueView : public SpecialOfferView {
public:
    Builder originalRewardItem;
    Ref<RewardHolder> rewardHolderforOriginalReward;

    void PopulateView(const SpecialOfferDataModel::SpecialOffer& offer, const std::string& screen) override;
};

/// Every offer that can show, as the pages of a snapping carousel, starting at the one that the service chose. It
/// closes by itself when the offer on screen runs out.
class SpecialOfferPopup : public Popup {
public:
    static constexpr char ResourcePath[] = "UI/Popups/SpecialOfferPopup";
    static constexpr int kLayouts = 5;

    /// What the service hands the popup.
    struct Data : IPopupData {
        Data(int index, std::string screen) : offerIndex(index), screen(std::move(screen)) {}
        int offerIndex = 0;
        std::string screen;
    };

    std::vector<std::string> offerViews;  ///< The view template of each layout number.
    Builder pageIconNormal, pageIconSelected;
    Ref<Object> pageIconHolder;
    Ref<ui::Button> prevBtn, nextBtn;
    Ref<ui::ScrollView> scrollRect;
    bool isBannerActive = false;
    int offerIndex = 0;
    std::string screen;
    std::vector<Ref<SpecialOfferView>> views;
    std::vector<Ref<Object>> pageIcons;

    void Init(std::shared_ptr<IPopupData> data) override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void Close() override;

    void ShowNextOffer();
    void ShowPrevOffer();
    void ShowOffer() { CheckForRemainingTime(); }
    void OfferShown(int index);

private:
    static constexpr float kTabletArrowX = 720;  ///< From the middle, on a screen larger than a phone's.
    static constexpr float kArrowMargin = 8;

    bool AddView(int index, bool withIcon, bool selected);
    void PlaceArrowsForTablet();
    void CheckForRemainingTime();
    void CloseNow() { Close(); }
    void Report(const std::string& action) const;
    void MoveTo(int index);
};

class AnalyticsEvent;
/// Adds what every purchase event of an offer carries after its place in the game, and sends it.
void SendOfferPurchaseEvent(AnalyticsEvent& event, const SpecialOfferDataModel::SpecialOffer& offer,
                            const std::string& screen);

void RegisterSpecialOfferTemplates();
/// The view of an offer of that layout number, 0 to `SpecialOfferPopup::kLayouts` - 1, upright for a panel of
/// another screen, such as the level end.
void BuildSpecialOfferView(Object& root, int layout);
