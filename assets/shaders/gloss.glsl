// Paint, glass and chrome: a highlight and the reflection of a world that is worked out rather than captured.
uniform float _refl;
uniform float _refpow;
uniform float _spec;
uniform float _Coat;
uniform float _Metal;
uniform vec4 _fColor;
uniform float _Flake;  // 0..1: metal flakes that sparkle in the sun. Only a paint with some is compiled with them.
uniform float _Sheen;  // 0..1: the soft, bright edge of a satin paint.

in vec3 vNormal;
in vec3 vLocal;
in vec3 vLocalNormal;

#ifdef DECALS
#include "decals.glsl"
#endif

vec3 Surroundings(vec3 ray) {
    float blur = mix(0.5, 0.025, _Coat);
    float skyline = 0.07 + 0.035 * sin(ray.x * 9.0 + 1.0) * sin(ray.z * 7.0);
    vec3 sky = mix(uHorizon.rgb * 1.12, uZenith.rgb * 0.8 + uAmbientSky.rgb * 0.3, clamp(ray.y * 1.3, 0.0, 1.0));
    // A bright band of cloud draws the long highlight that shows a body's curves.
    float band = 1.0 - smoothstep(0.05, 0.1 + blur, abs(ray.y - 0.5 + 0.18 * ray.x));
    // A mirror shows the world at full contrast: a darker ground, a brighter band and a hard bright horizon.
    float mirror = _refl * _Metal;
    sky = mix(sky, uCloudLight.rgb, band * mix(0.5, 1.0, mirror));
    sky += uCloudLight.rgb * (mirror * 0.9 * (1.0 - smoothstep(0.0, 0.035, abs(ray.y - skyline - 0.025))));
    vec3 ground = uAmbientGround.rgb * (0.55 - 0.45 * ray.y) * mix(1.0, 0.35, mirror);
    return mix(ground, sky, smoothstep(-blur, blur, ray.y - skyline));
}

vec4 Gloss(vec4 surface, float sun, vec3 lamps) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uEye.xyz - vWorld);
    float facing = min(abs(dot(normal, toEye)), 0.999);
    vec3 ray = reflect(-toEye, normal);

    vec3 paint = mix(surface.rgb, _fColor.rgb * surface.a, _fColor.a * facing * facing);
#ifdef DECALS
    paint = Decorate(paint);
#endif
    vec3 body = paint * (mix(vShade, vSunlit, sun) * 0.94 + lamps);
    // Satin: light gathers at grazing angles instead of mirroring the sky.
    body += paint * (uAmbientSky.rgb * 0.55 + uSunColor.rgb * (0.25 * sun)) * (_Sheen * pow(1.0 - facing, 2.5));

    float rim = pow(1.0 - facing, max(_refpow, 1.0)) * (0.15 + 0.45 * _Coat);
    vec3 mirrored = Surroundings(ray) + lamps * (0.5 * max(ray.y, 0.0));
    // Chrome keeps some of the white of what it mirrors, or it reads as flat paint.
    vec3 tint = mix(vec3(1.0), mix(paint * 1.35 + 0.08, paint + 0.3, _refl * _refl), _Metal);
    vec3 color = mix(mix(body, mirrored * tint, _refl), mirrored, rim);

    float towardsSun = max(dot(ray, uToSun.xyz), 1e-4);
    float broad = towardsSun * towardsSun;
    broad *= broad;
    float glint = pow(towardsSun, exp2(3.0 + 5.0 * _Coat));
    color += uSunColor.rgb * (glint + tint * (broad * broad * (0.08 + 0.22 * _Metal))) * (_spec * sun);
#ifdef FLAKES
    {
        // Flakes of about 4 mm, fixed to the body, each turned its own way: a few catch the sun, the rest the sky.
        vec3 cell = floor(vLocal * 260.0);
        vec3 turn = fract(sin(vec3(dot(cell, vec3(127.1, 311.7, 74.7)), dot(cell, vec3(269.5, 183.3, 246.1)),
                                   dot(cell, vec3(113.5, 271.9, 124.6)))) * 43758.5453) - 0.5;
        vec3 flakeRay = reflect(-toEye, normalize(normal + turn * 0.9));
        float sparkle = pow(max(dot(flakeRay, uToSun.xyz), 0.0), 60.0) * sun * 2.0;
        float grain = (turn.x - 0.1) * 0.16 * (0.4 + 0.6 * max(flakeRay.y, 0.0));
        color += (uSunColor.rgb * sparkle + (paint * 1.8 + 0.04) * grain) * _Flake;
    }
#endif
    return vec4(color, mix(surface.a, 1.0, _refl + rim - _refl * rim));
}
