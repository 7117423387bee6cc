#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/dialog.h"

/// A download dialog, as the popup handlers drive it: set up with a cancel action, shown, fed progress, closed.
class IDownloadPopup : public Component {
public:
    Ref<ui::Dialog> dialog;
    Ref<ui::Image> progressImage;
    Ref<ui::Text> percentage, DownloadProgressText;
    Ref<Object> cancelButton;
    bool showLoadingBar = true;
    bool showFileName = false;  ///< Puts the file's name before its percentage.
    /// Keys of the lines the dialog can say; each time it shows, one of them, at random.
    std::vector<std::string> Descriptions;
    static inline Ref<ui::Dialog> cancelQuestion;  ///< The open question after a cancel, if any.

    /// Runs when the player presses cancel; the handler stops the request with it.
    Action DownloadCancelCallback;
    /// What the yes/no question after a cancel leads to. They outlive this dialog.
    Action OnDownloadCancelYesPressed, OnDownloadCancelNoPressed;

    bool IsShowing() const { return dialog && dialog->IsShown(); }
    void Show();
    /// `fraction` is 0..1; `bytes` above 0 is shown beside it.
    void UpdateProgress(const std::string& fileName, float fraction, int64_t bytes = 0);
    void SetDownloadCompletedUI();
    /// Shows the full bar for a moment, then closes.
    void CloseAfterCompletion();
    /// Closes from code: the result is Custom, never the player's Ok.
    void Close();

    virtual void OnDownloadCancelPressed();

protected:
    Routine CompleteThenClose();
    /// Whether the dialog stays after the player's cancel, to be shown again when the answer is No.
    virtual bool ReturnsAfterCancel() const { return false; }
    void ShowDownloadCancelPopup(std::string_view templateName = "DownloadCancelPopup");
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

/// The dialog shown while cars download.
class ShowDownloadCarPopup : public IDownloadPopup, public DownloadLogo {
public:
    static inline Ref<ShowDownloadCarPopup> Instance;
    void OnCreate() override { Instance = this; }
    void OnEnable() override { ShowLogo(); }
};

/// The question after a cancel: stay and wait, or give up.
class ShowDownloadCancelPopup : public Component, public DownloadLogo {
public:
    static inline Ref<ShowDownloadCancelPopup> Instance;

    // What each answer reports: Yes stays and waits, No goes on without the content.
    static void StayStuckFirebaseEvent();
    static void TakeMeThereFirebaseEvent();
    void OnCreate() override { Instance = this; }
    void OnEnable() override { ShowLogo(); }
};

/// A car download's error dialog.
class ShowDownloadCarErrorPopup : public Component, public DownloadLogo {
public:
    void OnEnable() override { ShowLogo(); }
};

/// The dialog of a long download that shows its progress.
class ShowDownloadWallPopup : public IDownloadPopup {
public:
    static inline Ref<ShowDownloadWallPopup> Instance;
    void OnCreate() override { Instance = this; }
};

/// The city map's download dialog: a cancel asks first, and No brings the dialog back with the download running.
class MapDownloadPopup : public ShowDownloadWallPopup {
public:
    void OnDownloadCancelPressed() override;

protected:
    bool ReturnsAfterCancel() const override { return true; }
};

/// The dialog shown while a download's size is fetched.
class ShowFetchDownloadSizePopup : public IDownloadPopup {
public:
    static inline Ref<ShowFetchDownloadSizePopup> Instance;
    void OnCreate() override { Instance = this; }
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
