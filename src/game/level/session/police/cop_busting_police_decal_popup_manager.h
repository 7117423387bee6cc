#pragma once

#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/analytics/firebase_event_source.h"

struct _DynamicCarProperties;
class PoliceDecalOffer;

/// Offers the police livery in the HUD's police panel: a police car is never stopped.
class CopBustingPoliceDecalPopupManager : public Component {
public:
    static constexpr Stored<int> policeDecalPopupShowIndex{"policeDecalPopupCopBustingShowIndex", 0};

    Ref<Object> popupParentCanvas;
    std::vector<Builder> policeDecalPopupPerfabs;  ///< Shown in turn; each adds a `PoliceDecalOffer`.
    FirebaseEventSource source = FirebaseEventSource::copbusting;

    /// The next template to show; a value past the last is stored as 0.
    static int ShowIndex();
    void SetShowIndex(int index) const;

    /// Whether a popup was opened.
    bool ShowPoliceDecal(bool flag, const _DynamicCarProperties& car);
    void PoliceDecalPurchased();

private:
    void CreateNextPopup();

    Ref<PoliceDecalOffer> policeDecalPopupRef;
};
