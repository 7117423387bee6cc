#pragma once

#include "engine/ui/graphics.h"

class PromotionVideoPlayer;

/// The picture or video of another game in the level-end offer slot, from the cross-promotion cache.
class CrossPromotionCard : public Component {
public:
    Ref<Object> card, loadingCircleVideoYoyo;
    Ref<ui::Image> yoyoRawImage;
    Ref<PromotionVideoPlayer> videoPlayerYoyo;  ///< Made for the first video.
    TexturePtr blackImageForYoyo;               ///< Stands in the picture while a video loads.

    bool IsShowing() const { return card->IsActive(); }
    /// Shows the cached promotion whose turn it is. With none cached, shows the empty picture if `showWhenNone`.
    void ShowNext(bool showWhenNone);
    void Hide();
    /// Opens the promotion's page.
    void Yoyo();

private:
    /// Shows the first cached promotion from the one whose turn it is that can be shown; a picture that does not
    /// decode is forgotten, to be fetched again.
    Routine ShowFirstReady();
    Routine ShowVideoYoyoNow(std::string path, int index);
    void Present(TexturePtr picture, int index);
    void ShowBlackPlaceholder();
    void Report(const std::string& action) const;

    std::string yoyoCampaignId;
    std::string yoyoClickURL;
};
