#include "engine/render/atmosphere.h"
#include "playtest.h"

namespace playtest {
namespace {

constexpr float kThickFog = 0.006f;  ///< Per metre, fog and mist together: a fog the player calls fog.

float Haze(const Environment& environment) {
    return environment.fogDensity + environment.mist;
}

Json SkyNow() {
    const Environment& environment = Atmosphere::Current();
    return Json()
        .Set("snow", environment.snow)
        .Set("fog", Haze(environment))
        .Set("night", environment.night)
        .Set("cloud_cover", environment.sky.cloudCover);
}

std::string SkyComplaint(const Words& words) {
    const Environment& environment = Atmosphere::Current();
    const bool snowy = environment.snow >= 0.5f, foggy = Haze(environment) >= kThickFog;
    const bool dark = environment.night >= 0.5f;
    const std::map<std::string, bool> looks{
        {"snow", snowy}, {"fog", foggy}, {"clear", !snowy && !foggy}, {"night", dark}, {"day", !dark}};
    const auto look = looks.find(words[0]);
    if (look == looks.end()) Fail(Format("expected snow, fog, clear, night or day, not \"{0}\"", words[0]));
    return look->second ? "" : Format("the sky is not {0}: {1}", words[0], SkyNow().Dump());
}

const View kSky{"sky", SkyNow};
/// `sky snow`: snow lies in the scene; `sky fog`: a thick fog hides the distance; `sky clear`: neither; `sky night`
/// and `sky day`: the time of day.
const Condition kSkyIs{"sky snow|fog|clear|night|day", SkyComplaint};

}  // namespace
}  // namespace playtest
