#pragma once

#include "engine/scene/component.h"

/// The developer's scenes, outside the player's flow: the tools' menu, the cheat panel and the customisation tester.
/// They exist in developer runs only, and F opens the menu from the hub.
namespace developer_scenes {

inline constexpr char kMenu[] = "DeveloperTools";
inline constexpr char kCheats[] = "DeveloperCheats";
inline constexpr char kCustomisationTester[] = "CustomisationTester";
inline constexpr char kUtilities[] = "DeveloperUtilities";
inline constexpr char kSandbox[] = "DeveloperSandbox";

void Register();

}  // namespace developer_scenes

/// Opens the developer's menu from the hub.
class DeveloperKey : public Component {
public:
    void OnCreate() override { Self().KeepAcrossLoads(); }
    void Update() override;
};
