#pragma once

#include <map>
#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/store/offers/special_offer_data.h"

/// The one owner of the special offers for the whole run. It reads the offer document whenever remote configuration
/// brings one, downloads and caches the offers' pictures, waits for their text table, tells when all is in, answers
/// every screen whether an offer may show now, opens the offer popup, and grants a bought offer.
///
/// A document is ready only when every picture of its enabled offers and its text table are in: a picture that cannot
/// be had, or whose name is no plain file name, keeps it from being ready. A switched-off document shows and sells
/// nothing.
class SpecialOfferManager : public Component {
public:
    using Offer = SpecialOfferDataModel::SpecialOffer;
    using RewardType = SpecialOfferDataModel::Reward::RewardType;

    static constexpr char ROOT_FOLDER[] = "SpecialOffer";
    static constexpr char IMAGE_EXTENSION[] = ".offer";
    static constexpr char KEY_VERSION_PREFIX[] = "offer_";
    /// The built-in document, worked out when asked: its pictures come from the content server, whose address is
    /// known only once the game runs.
    static SpecialOfferDataModel DEFAULT_DATA() { return SpecialOfferDataModel::BuiltIn(); }

    static inline Ref<SpecialOfferManager> Instance;
    static inline Signal<> SpecialOfferReady;
    /// Raised when an offer has been bought.
    static inline Signal<> SpecialOfferPurchased;

    SpecialOfferDataModel DataModel;  ///< After start-up, never the empty record.
    std::map<std::string, TexturePtr> images;
    int totalAssets = 0, assetsLoaded = 0;
    bool imageLoadingCompleted = false;
    bool IsReady = false;  ///< Once set, it stays set for the run.
    bool hasStorageIssues = false;
    int offerDispCount = 0;  ///< Automatic popups of the current document in this run.
    bool IsOfferTriggered = false;
    const std::map<RewardType, std::string> rewardLocalisationKeys{{RewardType::BLUEPRINT, "IAP.BluePrintsReward"},
                                                                   {RewardType::COIN, "Store.AmountCoins.Text"},
                                                                   {RewardType::KEY, "IAP.KeysReward"}};

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Reads the stored document and adopts it.
    void Populate();
    /// Pictures of the current document are still on their way.
    bool IsLoading() const { return totalAssets > 0 && !imageLoadingCompleted; }

    /// Online, ready, and some enabled offer has time left.
    bool CanShowSpecialOffer() const;
    /// The offer at `index` (offer 0 outside the list) is enabled and has time left. Neither online nor ready.
    bool CanShowSpecialOffer(int index) const;
    /// Online, ready, and an enabled offer of this product id has time left.
    bool CanShowSpecialOffer(const std::string& offerID) const;
    bool IsSpecialOffer(const std::string& offerID) const;

    /// The automatic popup: at most the document's display count a run, and not over another offer popup.
    void ShowOffer();
    /// On request from an entry button, with its screen's name.
    void ShowOffer(const std::string& screen);
    void ShowOffer(int index, const std::string& screen);
    void OfferClosed() { IsOfferTriggered = false; }
    int IncrementOfferIndexBy(int index, int inc) const;

    /// 0 when nothing runs.
    double LongestOfferTimeInSecs() const;
    /// The largest double when nothing runs.
    double ShortestOfferTimeInSecs() const;
    double OfferTimeInSecs(int index) const;

    const Offer* GetOfferFromIAPID(const std::string& iapID) const;
    std::optional<std::string> GetIAPIDFromName(const std::string& name) const;
    TexturePtr GetTexture(const std::string& name) const;

    /// Grants the rewards of the offer of that id and tells of the purchase; nothing for an unknown id.
    void OnSpecialOfferPurchased(const std::string& offerID);
    void SetOfferPurchased(int version, const std::string& offerID);

    int offerIndex() const;
    void setOfferIndex(int index);

private:
    void LoadAssets();
    Routine LoadImages();
    Routine LoadImageAsset(SpecialOfferDataModel::ImageAsset asset);
    void LocalisationAssetsLoaded();
    void VerifyAssetStatus();
    bool IsTextTableLoaded() const;
    /// The first index from `start` whose offer can show; none when no offer can.
    std::optional<int> FindOffer(int start) const;
    void Open(int index, const std::string& screen);
    bool IsOnline() const;
};
