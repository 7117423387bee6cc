#pragma once

#include "engine/base/math.h"

namespace gl {

/// The shaders' block "View"; common.glsl says what each fourth component holds.
struct ViewUniforms {
    Mat4 viewProjection, inverseViewProjection, shadowMatrix;
    Vec4 eye, eyeRight, eyeUp;
    Vec4 toSun, sunColor;
    Vec4 ambientSky, ambientEquator, ambientGround;
    Vec4 fog;
    Vec4 zenith, horizon, cloudLight, cloudShade;
    Vec4 weather;
    Vec4 lampArea;
    Vec4 lights;
};

}  // namespace gl
