#pragma once

#include "world/town/buildings/building_parts.h"

// Unlike other buildings, a landmark is drawn round the middle of its plot. Its front still faces -Z.
namespace town {

void BuildFountain(Stage& stage);
void BuildCityHall(Stage& stage);
void BuildSchool(Stage& stage);
void BuildFireHouse(Stage& stage);
void BuildSupermarket(Stage& stage);
void BuildFuelStation(Stage& stage);
void BuildDrivingSchool(Stage& stage);
void BuildBandstand(Stage& stage);

void BuildLighthouse(Stage& stage);
void BuildPier(Stage& stage);
void BuildWaterTower(Stage& stage);
void BuildCrane(Stage& stage);
void BuildWindTurbine(Stage& stage);
void BuildBillboard(Stage& stage);

void BuildDome(Stage& stage);
void BuildObelisk(Stage& stage);
void BuildColonnade(Stage& stage);
void BuildReflectingPool(Stage& stage);

}  // namespace town
