#pragma once

#include "engine/scene/component.h"

/// A trigger along the road, typically in a tunnel, that loads or unloads the city "cityday" and the road signs
/// "roadsigns" as the car drives through, or swaps everything for the city.
class SeamlessLevelManager : public Component {
public:
    static constexpr char kTunnelScene[] = "QX_TunnelPart", kTunnelRoot[] = "QX_Tunnel_Part";
    static constexpr char kCityScene[] = "cityday", kCityRoot[] = "City";
    static constexpr char kRoadSignsScene[] = "roadsigns", kRoadSignsRoot[] = "RoadSigns";
    static constexpr int kAfterCityScene = 140;  ///< Position in the build's scene list of what follows the city.

    bool createCity = false;
    bool createRoadSigns = false;
    bool destroyCity = false;       ///< 2 s after the car enters.
    bool destroyRoadSigns = false;  ///< 2 s after the car enters.
    bool isFade = false;            ///< Replaces every scene with the city instead.

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void DestroyCity();
    void DestroyRoadSigns();

private:
    Routine LoadCity();
    Routine LoadRoadSigns();
};

/// A gate that swaps one named scene for another as the car passes, under a short loading overlay.
class CityGate : public Component {
public:
    static constexpr char kOverlayScene[] = "Loader";

    std::string levelToLoad;    ///< Loaded beside the others; empty for none.
    std::string levelToUnload;  ///< Empty for none.
    bool tunnelLoaded = false;  ///< The four-finger shortcut has been used.

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void LoadCity();
    void StartAnime();
    void StopAnime();
};

/// Registers the scenes that the two triggers stream: "cityday", "QX_TunnelPart" and the overlay "Loader".
void RegisterStreamedScenes();
