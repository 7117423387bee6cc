/*
 * Fills offer views from the offer data, takes their purchases and pages through them in a popup.
 * SpecialOfferPopup::Init makes one view for each offer that can show, and PopulateView copies the
 * offer into the view and sets its prices, rewards, pictures, texts and countdown. A purchase that
 * succeeds is reported, passed to the offer service, and then raises the view's close signal,
 * which the popup listens to. Init must run before OnStart, which selects the first page or closes
 * a popup that got none. The popup hides the ad banner while it lives and puts it back in
 * OnDestroy.
 */
#include "game/store/offers/special_offer_popup.h"

#include "engine/platform/screen_size.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "engine/ui/node.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/lib/device_size.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/lib/ui/timer.h"
#include "game/device/languages/localisation_listener.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/store/pack_buttons.h"
#include "game/store/vnl_iap_helper.h"

using namespace VNLGameConstants;

namespace {

// Can be null, so callers test it first; AddView does not, because Init has tested it by then.
SpecialOfferManager* Offers() {
    return SpecialOfferManager::Instance.Get();
}

// An unknown key gives an empty string, which callers take as the sign to use their fallback.
std::string Localised(const std::string& key) {
    return localisation::HasKey(key) ? Tr(key) : "";
}

}  // namespace

// Small parts ---------------------------------------------------------------------------------------------------------

RewardItem* RewardHolder::AddReward(const Builder& rewardItem) {
    return AddItem(rewardItem).GetInChildren<RewardItem>(true);
}

Object& RewardHolder::AddItem(const Builder& item) {
    return Instantiate(item, "item", &Self());
}

// Either part may be absent from a template. AddCars passes a count of 0 and then writes the car's
// name over it.
void RewardItem::Init(TexturePtr texture, int count) {
    if (image) image->texture = std::move(texture);
    if (value) value->text = std::to_string(count);
}

void SpecialOfferImage::Load() {
    ui::Image* image = Self().Get<ui::Image>();
    if (!image || !Offers()) return;
    // With the prefix "pack" and the key "main" this asks for "pack_main", and then for plain
    // "main" if there is no such picture. Static pictures ask for their key once.
    TexturePtr texture = Offers()->GetTexture(isStatic ? key : prefix + "_" + key);
    if (!texture && !isStatic) texture = Offers()->GetTexture(key);
    if (texture) image->texture = texture;
}

void SpecialOfferText::Load() {
    ui::Text* text = Self().Get<ui::Text>();
    if (!text) return;
    if (isStatic) {
        text->text = Localised(key);
        return;
    }
    // Texts join prefix and key with a dot, pictures with an underscore. With the prefix "pack"
    // and the key "Title" this tries "pack.Title", then "Offer.Title"; when both are missing the
    // text becomes empty.
    const std::string own = Localised(prefix + "." + key);
    text->text = own.empty() ? Localised("Offer." + key) : own;
}

void SpecialOfferText::OnEnable() {
    LocalisationListener::localisationChanged.Add(*this, &SpecialOfferText::Load);
}

void SpecialOfferText::OnDisable() {
    LocalisationListener::localisationChanged.Remove(*this);
}

// The view ------------------------------------------------------------------------------------------------------------

void SpecialOfferView::PopulateView(const SpecialOfferDataModel::SpecialOffer& offer, const std::string& source) {
    // The view keeps its own copy, which the later reports, the purchase and the popup's closing
    // timer all read.
    OfferData = offer;
    screen = source;
    if (iapButton) {
        // A tap reports first, then asks for the product.
        if (iapButton->button) {
            // Both listeners are dropped and the report is added before Init sets up the purchase,
            // which keeps the report first. It also stops a view that is filled again from
            // reporting one tap twice.
            iapButton->button->clicked.Remove(*this);
            iapButton->button->clicked.Remove(*iapButton);
            iapButton->button->clicked.Add(*this, &SpecialOfferView::TapReport);
        }
        iapButton->source = "SpecialOfferPopup_" + screen;
        iapButton->Init(true, offer.offer_iap_id, offer.offer_value, {*this, &SpecialOfferView::PurchaseResult});
    }
    // Given no result callback: this button is there for the regular pack's price.
    if (originalIAPButton) originalIAPButton->Init(true, offer.original_iap_id, offer.original_value, {});
    if (rewardHolder) {
        AddCars(*rewardHolder, offer);
        AddRewards(*rewardHolder, rewardItem, offer.rewards_c, offer.rewards_nc.has_value());
    }
    for (SpecialOfferCreative* creative : Self().GetAllInChildren<SpecialOfferCreative>(true)) {
        // Static creatives have loaded by themselves in OnCreate; the others have no offer name to
        // look under until now.
        if (!creative->isStatic) creative->SetPrefix(offer.name);
    }
    if (offerPercent) offerPercent->text = Format("{0}%", offer.offer_perc);
    if (timer) timer->SetTimer(offer.GetEndTime());
}

void SpecialOfferView::AddCars(RewardHolder& holder, const SpecialOfferDataModel::SpecialOffer& offer) const {
    if (!offer.rewards_nc || !rewardItem) return;
    for (size_t i = 0; i < offer.rewards_nc->size(); ++i) {
        const SpecialOfferDataModel::NonConsumable& car = offer.rewards_nc->at(i);
        // Other kinds of non-consumable reward are passed over, so they get no item in the row.
        if (car.type != SpecialOfferDataModel::Reward::RewardType::CAR) continue;
        if (i > 0 && plusItem) holder.AddItem(plusItem);
        RewardItem* item = holder.AddReward(rewardItem);
        if (!item) continue;
        item->Init(Offers() ? Offers()->GetTexture("ic_car") : nullptr, 0);
        // The text key belongs to the offer, as in "pack.car"; without such a text the name in the
        // offer data is shown.
        const std::string name = Localised(offer.name + ".car");
        if (item->value) item->value->text = name.empty() ? car.name : name;
    }
}

void SpecialOfferView::AddRewards(RewardHolder& holder, const Builder& item,
                                  const std::vector<SpecialOfferDataModel::Consumable>& rewards, bool plusFirst) const {
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Two rewards give "A + B". With plusFirst set they give "+ A + B", which continues a row
        // that the cars have begun.
        if ((i > 0 || plusFirst) && plusItem) holder.AddItem(plusItem);
        if (!item) continue;
        if (RewardItem* reward = holder.AddReward(item))
            reward->Init(Offers() ? Offers()->GetTexture(rewards[i].icon) : nullptr, rewards[i].count);
    }
}

// The caller creates the event and adds its own fields first, because this ends by sending it;
// nothing can be added afterwards.
void SendOfferPurchaseEvent(AnalyticsEvent& event, const SpecialOfferDataModel::SpecialOffer& offer,
                            const std::string& screen) {
    event.Add("iap_name", offer.name)
        .Add("session", SessionCounter.Get())
        .Add("days_since_install", DateMaster::DayNumber())
        .Add("gameplays", GamePlayCounter.Get())
        .Add("iap_price", offer.offer_value)
        .Add("source", "SpecialOfferPopup_" + screen)
        .Add("product_id", offer.offer_iap_id)
        .Add("offers_shown", offer.name)
        .Add("offers_rewards", offer.GetRewardsString())
        .Send();
}

void SpecialOfferView::Report(const std::string& eventName) const {
    AnalyticsEvent event(eventName);
    event.Add("content_name", GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents()).ChapterInfo();
    SendOfferPurchaseEvent(event, OfferData, screen);
}

// Sent at the tap, before the outcome is known. A cancelled purchase therefore leaves an "iap_get"
// with no "iap_buy" after it.
void SpecialOfferView::TapReport() {
    Report("iap_get");
}

void SpecialOfferView::PurchaseResult(bool succeeded) {
    // A failed or cancelled purchase grants nothing and leaves the offer on screen.
    if (!succeeded) return;
    Report("iap_buy");
    // The service identifies the offer by its product id, not by its place in the list. Close
    // comes last and only raises the signal; its listener does the closing.
    if (Offers()) Offers()->OnSpecialOfferPurchased(OfferData.offer_iap_id);
    Close();
}

// The base fills the offer's own row first. The regular pack's rewards then go to a second holder
// with their own item template, and without a leading plus, since no cars stand before them.
void SpecialOfferMoreValueView::PopulateView(const SpecialOfferDataModel::SpecialOffer& offer,
                                             const std::string& source) {
    SpecialOfferView::PopulateView(offer, source);
    if (rewardHolderforOriginalReward)
        AddRewards(*rewardHolderforOriginalReward, originalRewardItem, offer.rewards_c_strike_out, false);
}

// The popup -----------------------------------------------------------------------------------------------------------

bool SpecialOfferPopup::AddView(int index, bool withIcon, bool selected) {
    // The index must be within the offer list, which Init ensures by wrapping it. A false result
    // means that no page was added, so a page's number can differ from its offer's index.
    const SpecialOfferDataModel::SpecialOffer& offer = Offers()->DataModel.offers.at(index);
    if (!Offers()->CanShowSpecialOffer(index)) return false;
    // The layout number comes from outside: an offer without a template of its own is left out.
    if (offer.layout < 0 || offer.layout >= std::ssize(offerViews) || !HasTemplate(offerViews[offer.layout]))
        return false;
    Object* made = Instantiate(offerViews[offer.layout], &scrollRect->content->Self());
    SpecialOfferView* view = made ? made->GetInChildren<SpecialOfferView>(true) : nullptr;
    if (!view) return false;
    view->close.Add(*this, &SpecialOfferPopup::CloseNow);
    view->PopulateView(offer, screen);
    views.push_back(*view);
    // The second round of pages in Init asks for no icons, so a repeated page shares the icon of
    // its first copy.
    if (withIcon && pageIconHolder)
        pageIcons.push_back(Instantiate(selected ? pageIconSelected : pageIconNormal, "page", pageIconHolder.Get()));
    return true;
}

void SpecialOfferPopup::Init(std::shared_ptr<IPopupData> data) {
    Popup::Init(data);
    if (const auto* given = dynamic_cast<const Data*>(data.get())) {
        offerIndex = given->offerIndex;
        screen = given->screen;
    }
    // Read before the banner is hidden, since OnDestroy brings it back only if it was showing
    // here.
    isBannerActive = VNLAdHelper::IsBannerDisplayed();
    VNLAdHelper::ToggleBanner(false);
    // Returning here, or on an empty list below, leaves no views, and OnStart then closes the
    // popup.
    if (!Offers() || !scrollRect) return;

    const int count = static_cast<int>(Offers()->DataModel.offers.size());
    if (count == 0) return;
    // Wraps by one round and then clamps. With 3 offers, -1 becomes 2 and 3 becomes 0, while 7
    // becomes 4 and is clamped to 2.
    if (offerIndex < 0) offerIndex += count;
    if (offerIndex >= count) offerIndex -= count;
    const int start = std::clamp(offerIndex, 0, count - 1);
    // Goes once round the list from the chosen offer: with 3 offers and a start of 1, the order is
    // 1, 2, 0. Offers that cannot show are skipped.
    for (int step = 0; step < count; ++step) AddView((start + step) % count, true, step == 0 && views.empty());
    if (views.size() == 2) {
        // Four pages, so that the carousel can go round both ways.
        for (int step = 0; step < count; ++step) AddView((start + step) % count, false, false);
    }
    // A single page has nowhere to go, so the arrows, the page icons and swiping are all turned
    // off.
    const bool several = views.size() > 1;
    if (prevBtn) prevBtn->Self().SetActive(several);
    if (nextBtn) nextBtn->Self().SetActive(several);
    if (pageIconHolder) pageIconHolder->SetActive(several);
    scrollRect->snaps = several;
    scrollRect->interactable = several;
    scrollRect->snapped.Add(*this, &SpecialOfferPopup::OfferShown);
    if (!views.empty()) scrollRect->ScrollToItem(static_cast<int>(views.size()) - 1, false);
    if (!DeviceSize::isPhone()) PlaceArrowsForTablet();
    platform::screenResized.Add(*this, [this](Vec2) {
        if (!DeviceSize::isPhone()) PlaceArrowsForTablet();
    });
}

// With a half width of 640 and an 80 wide button, the room is 640 - 40 - 8 = 592, so the arrows
// sit at -592 and 592. With a half width of 1000 the room is 952 and the fixed 720 applies.
void SpecialOfferPopup::PlaceArrowsForTablet() {
    // Out from the middle, but never past the edge of the screen, where a narrow one would put them.
    ui::Canvas* canvas = Self().GetInChildren<ui::Canvas>(true);
    const float half = canvas ? canvas->Self().Require<ui::Frame>().LaidOutSize().x / 2 : kTabletArrowX;
    for (const auto& [button, side] : {std::pair{prevBtn, -1.f}, std::pair{nextBtn, 1.f}}) {
        if (!button) continue;
        ui::Frame& frame = button->Self().Require<ui::Frame>();
        const float room = half - frame.LaidOutSize().x / 2 - kArrowMargin;
        // The layout hangs the arrows on the sides of the frame; the positions worked out here
        // count from the middle, so the anchor has to change too.
        frame.SetAnchor(ui::kCentre);
        frame.SetPosition({side * std::min(kTabletArrowX, room), 0});
    }
}

void SpecialOfferPopup::OnStart() {
    // The offers ended between the service's test and now.
    if (views.empty()) return Popup::Close();
    // Until now this was an index into the service's offers. From here on it is an index into
    // views, whose first page is the chosen offer or the next one that could show.
    offerIndex = 0;
    scrollRect->ScrollToItem(0, false);
    OfferShown(0);
    CheckForRemainingTime();
}

void SpecialOfferPopup::OfferShown(int index) {
    if (views.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(views.size()) - 1);
    if (!pageIcons.empty()) {
        // Two offers make four pages but only two icons, so pages 2 and 3 light icons 0 and 1
        // again.
        const int selected = index % static_cast<int>(pageIcons.size());
        for (int i = 0; i < std::ssize(pageIcons); ++i) {
            Object* parent = pageIconHolder.Get();
            Object& replaced = Instantiate(i == selected ? pageIconSelected : pageIconNormal, "page", parent);
            // The new icon takes the old one's place in the row, which has to be read before the
            // old one is destroyed. Without this the icons would change order.
            replaced.SetSiblingIndex(pageIcons[i]->SiblingIndex());
            Destroy(*pageIcons[i]);
            pageIcons[i] = replaced;
        }
    }
    for (int i = 0; i < std::ssize(views); ++i) {
        if (views[i] && views[i]->shade) views[i]->shade->SetActive(i != index);
    }
    // Set before the report, which looks up the offer through offerIndex.
    offerIndex = index;
    Report("shown");
}

void SpecialOfferPopup::Report(const std::string& action) const {
    if (views.empty() || !views.at(offerIndex)) return;
    const SpecialOfferDataModel::SpecialOffer& offer = views.at(offerIndex)->OfferData;
    AnalyticsEvent("display_special_offers_popup")
        .Add("source", screen)
        .Add("offers_shown", offer.name)
        .Add("product_id", offer.offer_iap_id)
        .Add("offers_rewards", offer.GetRewardsString())
        .Add("content_name", GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents())
        .Add("level", lastPlayedLevelInt())
        .Add("action", action)
        .Send();
}

void SpecialOfferPopup::CheckForRemainingTime() {
    // Drops the earlier timer first, so that one set for another page cannot close this one.
    Cancel(&SpecialOfferPopup::CloseNow);
    if (views.empty() || !views.at(offerIndex)) return;
    const double left = views.at(offerIndex)->OfferData.GetTimeLeft();
    if (left > 0) {
        // Fires a second after the offer's end: 90 seconds left gives a wait of 91. The cap keeps
        // a very distant end within a bounded delay.
        After(static_cast<float>(std::min(left + 1, 1e9)), &SpecialOfferPopup::CloseNow);
    } else {
        CloseNow();
    }
}

void SpecialOfferPopup::MoveTo(int index) {
    const int count = static_cast<int>(views.size());
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, hence the added count. With 3 pages,
    // -1 becomes 2 and 3 becomes 0, so the arrows go round in both directions.
    index = (index % count + count) % count;
    scrollRect->ScrollToItem(index);
    OfferShown(index);
    // The new page's offer has its own end, so the closing timer is set again from it.
    CheckForRemainingTime();
}

void SpecialOfferPopup::ShowNextOffer() {
    MoveTo(offerIndex + 1);
}

void SpecialOfferPopup::ShowPrevOffer() {
    MoveTo(offerIndex - 1);
}

void SpecialOfferPopup::OnPause(bool paused) {
    // Works out the wait afresh on return, and closes at once if the offer ran out in the
    // meantime.
    if (!paused) CheckForRemainingTime();
}

void SpecialOfferPopup::Close() {
    // The close button, the timer and a purchase can all end up here; a popup that is already
    // closed is not reported again.
    if (CurrentState() == State::Closed) return;
    Report("close");
    Popup::Close();
}

void SpecialOfferPopup::OnDestroy() {
    // Undoes what Init did to the banner. The popup manager and the offer service may be gone by
    // now, so each is tested before it is told.
    if (isBannerActive) VNLAdHelper::ToggleBanner(true);
    CancelAllTimers();
    if (PopupManager::Instance) PopupManager::Instance->Reset();
    if (Offers()) Offers()->OfferClosed();
}
