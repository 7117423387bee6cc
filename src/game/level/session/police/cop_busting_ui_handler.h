#pragma once

#include "engine/scene/component.h"

struct _DynamicCarProperties;
namespace ui {
class Text;
}

/// The ways to drive on that the HUD's police panel offers: the fine, or a video.
class CopBustingUIHandler : public Component {
public:
    Ref<ui::Text> reviveUsingCoinsText;
    Ref<Object> reviveCoinsButton;
    Ref<Object> WatchAdVideoButton;  ///< Hidden unless the remote configuration offers the video.
    Ref<ui::Text> WatchAdVideoText;

    /// `car` may be null.
    void Init(const _DynamicCarProperties* car);
    void CoinButtonPressed();

    std::shared_ptr<_DynamicCarProperties> carProperties;  ///< The player's car, as the panel was opened for it.
};
