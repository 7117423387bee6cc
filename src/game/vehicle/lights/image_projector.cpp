/*
 * Publishes a beam's texture, projection, colour and distance as global shader properties, at once
 * when its status changes and again on each LateUpdate. A projector that is off writes too, with
 * lightOffColor, so it can replace a lit one's beam.
 */
#include "game/vehicle/lights/image_projector.h"

#include "engine/render/camera.h"
#include "engine/render/properties.h"

void ImageProjector::SetLightStatus(bool on) {
    isOn = on;
    Project();
}

void ImageProjector::SetLightStatusCheatButton(bool on) {
    lightOffColor = HeadlightC;
    SetLightStatus(on);
}

// Otherwise the beam of a car that is gone would light the next scene.
void ImageProjector::OnDisable() {
    render::Globals().SetColor("_HeadlightC", {0, 0, 0, 1});
}

void ImageProjector::Project() const {
    Properties& globals = render::Globals();
    globals.SetTexture("_HeadlightTex", ProjectionTexture);
    globals.SetMatrix("_Proj", Self().Require<Camera>().ViewProjection(1));
    globals.SetColor("_HeadlightC", isOn ? HeadlightC : lightOffColor);
    globals.SetFloat("_Distance", Distance);
}
