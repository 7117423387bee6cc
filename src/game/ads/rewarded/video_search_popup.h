#pragma once

#include "game/core/lib/ui/popup.h"

/// Keeps looking for an ad when a video was asked for and none was ready, and hands the request back to the ad
/// service when it finds one or the player gives up.
class VideoSearchPopup : public OverlayPopup {
public:
    static constexpr char ResourcePath[] = "UI/Popups/VideoSearchPopup";

    Ref<Object> searchPanel, failedPanel;

    void Retry();
    void Close() override;

    void OnEnable() override;

private:
    enum class SearchState { Searching, NotAvailable };

    Routine Search();
    void SetState(SearchState newState);
    void UpdateTime() { ++searchTime; }

    SearchState state = SearchState::Searching;
    int searchTime = 0;  ///< Whole seconds of this search.
};

void BuildVideoSearchPopup(Object& root);
