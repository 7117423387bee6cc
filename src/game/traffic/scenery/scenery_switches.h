#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/traffic/zones/car_zone.h"

class WeatherParticles;

/// Gives the train of level 73 another livery: the first material of each renderer.
class TrainColorChange : public Component {
public:
    MaterialPtr mat1, mat2;
    std::vector<Ref<MeshRenderer>> ren1, ren2;

    void OnStart() override;
};

/// Starts or pauses the rain and snow, as at the ends of a tunnel.
class StartStopParticles : public CarZone {
public:
    bool start = false;
    bool stop = false;
    Ref<WeatherParticles> particles;  ///< The scene's falling rain or snow.

    void OnStart() override;

protected:
    void OnCarEnter() override;
};

/// Hides its object's mesh when the car touches it.
class DisableOnTOuch : public CarZone {
protected:
    void OnCarEnter() override { Self().Require<MeshRenderer>().SetEnabled(false); }
};
