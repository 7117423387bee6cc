#pragma once

#include "engine/ui/graphics.h"

/// The picture or video of another game in the level-end offer slot, from the cross-promotion cache.
class CrossPromotionCard : public Component {
public:
    Ref<Object> card, loadingCircleVideoYoyo;
    Ref<ui::Image> yoyoRawImage;

    bool IsShowing() const { return card->IsActive(); }
    /// Shows the cached promotion whose turn it is; nothing when there is none.
    void ShowNext();
    void Hide();
    /// Opens the promotion's page.
    void Yoyo();

private:
    bool Show(int index);
    Routine ShowVideoYoyoNow(std::string path, int index);
    void Present(TexturePtr picture, int index);
    void Report(const std::string& action) const;

    std::string yoyoCampaignId;
    std::string yoyoClickURL;
};
