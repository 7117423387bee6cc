#pragma once

#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/analytics/firebase_event_source.h"

struct _DynamicCarProperties;
class PoliceDecalOffer;

/// Offers the police livery in the HUD's police panel: a police car is never stopped.
class CopBustingPoliceDecalPopupManager : public Component {
public:
    Ref<Object> popupParentCanvas;
    std::vector<Builder> policeDecalPopupPerfabs;  ///< Shown in turn; each adds a `PoliceDecalOffer`.
    FirebaseEventSource source = FirebaseEventSource::copbusting;

    /// The next template to show, kept across runs; a value past the last is stored as 0.
    static int policeDecalPopupShowIndex() { return policeDecalPopupShowIndexKey; }
    void SetPoliceDecalPopupShowIndex(int index) const;

    /// Whether a popup was opened.
    bool ShowPoliceDecal(bool flag, const _DynamicCarProperties& car);
    void PoliceDecalPurchased();

private:
    static constexpr Stored<int> policeDecalPopupShowIndexKey{"policeDecalPopupCopBustingShowIndex", 0};

    void CreateNextPopup();

    Ref<PoliceDecalOffer> policeDecalPopupRef;
};
