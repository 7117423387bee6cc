#pragma once

#include "engine/render/mesh_builder.h"
#include "game/weather/seasons/seasons_changer.h"

/// Winter's snowmen. They keep off the places a level keeps free of parked cars (its start, where the instructor
/// walks to the car, its targets and road works), whichever of the level and the scenery loads first.
class WinterScenery : public Component {
public:
    std::vector<Mat4> spots;     ///< Every place a snowman may stand.
    std::vector<Vec3> standing;  ///< Where snowmen stand now.

    void OnStart() override;

private:
    void Place();

    MeshData snowman;
    Ref<Object> batch;
};

/// The two additive scenes that dress the town for summer and for winter.
void RegisterSeasonScenery();

/// Whether the seasons dress the town with their scenery scenes or only change its textures and snow.
enum class SeasonsScenery { Town, None };

/// Adds the changers of scenery and textures.
SeasonsChanger& AddSeasons(Object& object, SeasonsChanger::Season season,
                           SeasonsScenery scenery = SeasonsScenery::Town);

/// A snowman with a scarf, a carrot nose, a hat and stick arms, 2 metres tall, facing +Z from its foot.
MeshData Snowman();
