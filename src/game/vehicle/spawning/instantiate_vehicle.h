#pragma once

#include "engine/scene/scenes.h"

/// Stands a catalogue car on a screen's display spot. It never removes an earlier one.
class InstantiateVehicle : public Component {
public:
    // For trying a car out on a stand by hand; nothing reads them.
    std::string CarNameTotest;
    bool isTest = false;
    std::string carbundle;

    Ref<Object> spawnpoint;    ///< Without one the car stands on the spawner, enlarged.
    Ref<Object> carToDisplay;  ///< The last one made from a downloaded car or by the variant without a callback.

    /// `created` runs at once for a built-in car, later for a downloaded one, and never for an unknown one.
    void InstantiateVehiclePrefab(const std::string& name, Callback<Object&> created);
    /// Null for a downloaded car, which comes later.
    Object* InstantiateVehiclePrefab(const std::string& name);
    void GetVehiclePrefabAssetbundle(const std::string& name, Callback<Object&> created);
    Object* InstantiateVehicleObject(const std::string& templatePath);

private:
    /// Stands the car on the spot, or on the spawner, at its template's size.
    Object* Create(const std::string& templatePath);
    Routine ShowUpsellCamera();
};
