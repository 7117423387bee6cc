#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"

/// The base of each popup's data record.
struct IPopupData {
    virtual ~IPopupData() = default;
};

/// A modal popup, shown through the `PopupManager`. A subclass that overrides a hook calls the base's.
class Popup : public Component {
public:
    enum class State { Dormant, Opened, Closed };

    std::shared_ptr<IPopupData> popupData;
    Signal<> popupOpened;  ///< For a subclass to raise; the manager does not.
    Signal<> popupClosed;

    State CurrentState() const { return currentState; }
    const std::shared_ptr<IPopupData>& PopupData() const { return popupData; }

    /// Runs after `OnCreate` and `OnEnable`; subclasses fill their view here.
    virtual void Init(std::shared_ptr<IPopupData> data) { popupData = std::move(data); }
    /// Raises `popupClosed` and destroys the popup's object.
    virtual void Close();
    /// Whether Close would close it now: a popup may hold on while something in it runs.
    virtual bool CanClose() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    State currentState = State::Dormant;
};

/// A popup that never waits: it appears at once, over whatever is open.
class OverlayPopup : public Popup {
public:
    int priority = 0;  ///< The back key closes the highest first.

    int Priority() const { return priority; }
};

/// What a popup is made from, and the data that its next showing gets. It is a data asset: see `RegisterPopup`.
struct PopupTemplate {
    std::string name;
    Builder build;  ///< Adds the `Popup` to the root.
    bool isOverlay = false;
    std::shared_ptr<IPopupData> popupData;

    void Init(std::shared_ptr<IPopupData> data) { popupData = std::move(data); }
};

/// Makes `assets::Load<PopupTemplate>(path)` give the template of a popup of class `T`.
template <class T>
void RegisterPopup(const std::string& path, Builder build) {
    assets::Register<PopupTemplate>(path, [path, build] {
        return PopupTemplate{path.substr(path.rfind('/') + 1), build, std::is_base_of_v<OverlayPopup, T>, nullptr};
    });
}
