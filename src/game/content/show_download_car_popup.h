#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/dialog.h"

namespace VNL::Downloader {

/// A download dialog, as the popup handlers see it.
class IDownloadPopup : public Component {
public:
    virtual bool IsShowing() const = 0;
    /// `cancel` runs when the player presses cancel; a total of 0 or less shows fractions instead of the share of it.
    virtual void SetInfo(Action cancel, int64_t totalDownloadSize = 0) = 0;
    virtual void UpdateProgress(const std::string& fileName, float progress) = 0;
    virtual void UpdateProgress(const std::string& fileName, int64_t downloadedSize) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    /// Shows the full bar for a moment, then closes.
    virtual void CloseAfterCompletion() = 0;
};

}  // namespace VNL::Downloader

/// The download dialog: a title, one of its hint lines at random, the bar with its percentage and a cancel button.
class ShowDownloadWallPopup : public VNL::Downloader::IDownloadPopup {
public:
    static inline Ref<ShowDownloadWallPopup> instance;
    static Ref<ShowDownloadWallPopup>& Instance() { return instance; }

    Ref<ui::Dialog> _popup;
    /// What the yes/no question after a cancel leads to. They outlive this dialog.
    Action OnDownloadCancelNoPressed, OnDownloadCancelYesPressed;
    Action DownloadCancelEvent;     ///< From `SetInfo`.
    int64_t totalDownloadSize = 0;  ///< Bytes.
    std::string totalDownloadSizeStr;
    Ref<ui::Text> progressText, progressTextForSize;
    Ref<ui::Image> progressImage, progressImageForSize;
    bool showFileName = false;  ///< Puts the file's name before its percentage.
    bool showSizeInfo = true;   ///< Shows the share of the known total; off for good once the total is unknown.
    Ref<Object> cancelButton, carImage, freeTag, bottomtext;
    std::string Title;                      ///< Text key.
    std::vector<std::string> Descriptions;  ///< Text keys; each showing says one of them, at random.
    bool showLoadingBar = true;             ///< Whether the fraction bar moves.
    int percentage = 0;                     ///< The last whole percentage of the share of the total.

    ui::Dialog* PopUp() const { return _popup.Get(); }
    const Ref<ui::Text>& DownloadProgressText() const { return progressTextForSize; }

    void OnCreate() override;

    bool IsShowing() const override { return _popup && _popup->IsShown(); }
    void SetInfo(Action cancel, int64_t total = 0) override;
    void UpdateProgress(const std::string& fileName, float progress) override;
    void UpdateProgress(const std::string& fileName, int64_t downloadedSize) override;
    void Show() override;
    void Close() override;
    void CloseAfterCompletion() override;

    void DoneCallback(ui::Dialog& dialog);
    void SetProgressUI(const std::string& text, float fraction);
    void SetProgressUIForSize(const std::string& text, float fraction);
    Routine SetDownloadCompletedUI();

protected:
    virtual void OnDownloadCancelPressed();
};

/// The game's logo on a download dialog, shown whenever the dialog comes up. Two logo pictures can be set; the
/// open-world one is the game's own.
struct DownloadLogo {
    static constexpr const char* kLogoSprite = "art/logo";

    Ref<ui::Image> logoOpenWorld;
    std::string MT_sprite = kLogoSprite, QMRTZ_Sprite = kLogoSprite;

    void ShowLogo() const {
        if (logoOpenWorld) logoOpenWorld->sprite = QMRTZ_Sprite;
    }
};

/// The dialog shown while cars download. A cancel stops the download at once and asks whether to give up.
class ShowDownloadCarPopup : public ShowDownloadWallPopup, public DownloadLogo {
public:
    static inline Ref<ShowDownloadCarPopup> instance;
    static Ref<ShowDownloadCarPopup>& Instance() { return instance; }

    void OnEnable() override { ShowLogo(); }
    void DownloadCancelCallback(ui::Dialog& dialog);
    void Close() override { ShowDownloadWallPopup::Close(); }

protected:
    void OnDownloadCancelPressed() override;
};

/// The question after a cancel: stay and wait, or give up.
class ShowDownloadCancelPopup : public Component, public DownloadLogo {
public:
    static inline Ref<ui::Dialog> instance;  ///< The open question, if any.
    static Ref<ui::Dialog>& Instance() { return instance; }

    // What each answer reports: Yes stays and waits, No goes on without the content.
    static void StayStuckFirebaseEvent();
    static void TakeMeThereFirebaseEvent();
    void OnEnable() override { ShowLogo(); }
};

/// A car download's error dialog.
class ShowDownloadCarErrorPopup : public Component, public DownloadLogo {
public:
    void OnEnable() override { ShowLogo(); }
};

namespace MapExtension::UI::Popups {

/// The city map's download dialog: a cancel asks first, and No brings the dialog back with the download running.
class MapDownloadPopup : public ShowDownloadWallPopup {
protected:
    void OnDownloadCancelPressed() override;
};

}  // namespace MapExtension::UI::Popups

/// The dialog shown while a download's size is fetched.
class ShowFetchDownloadSizePopup : public ShowDownloadWallPopup {
public:
    static inline Ref<ShowFetchDownloadSizePopup> instance;
    static Ref<ShowFetchDownloadSizePopup>& Instance() { return instance; }
};

// The dialogs' layouts.

/// A download dialog: a title, a line of description, the bar with its percentage, and a cancel button.
template <class Popup>
void BuildDownloadPopup(Object& root, std::string_view titleKey, const std::string& messageKey, bool showLoadingBar);
/// The question after a cancel, with the game's logo.
void BuildCancelQuestion(Object& root, std::string_view title, std::string_view message);
void BuildQuestion(Object& root, std::string_view title, std::string_view message);
/// An error whose only way on is to try again; the button gives the result Cancel.
void BuildRetryError(Object& root, std::string_view title, std::string_view message);
