// The pixel stage of every world surface. It must stay cheap on software GL, so whatever can be is done per vertex and
// each feature is compiled in only for the surfaces that need it.
uniform vec4 uSurface;
uniform sampler2D _MainTex;

in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

#ifdef LIT
uniform sampler2DShadow uShadowMap;
uniform sampler2D uLampMap;
uniform sampler2D _NightTex;
uniform sampler2D _HeadlightTex;
uniform sampler2D _CloudTex;
uniform vec4 _CloudControl;
uniform vec4 _HeadlightC;
uniform vec4 _Emission;

in vec3 vWorld;
in vec3 vShade;
in vec3 vSunlit;
in vec3 vShadow;
in vec4 vBeam;
in vec3 vNight;
in float vSnow;

float SunReach() {
    float reach = 1.0;
#ifdef SHADOW
#ifdef SHADOW_BLUR
    vec3 tap = vec3(0.9, 0.35, 0.0) * uSunColor.w;
    vec3 turned = vec3(-tap.y, tap.x, 0.0);
    reach = 0.25 * (texture(uShadowMap, vShadow + tap) + texture(uShadowMap, vShadow - tap) +
                    texture(uShadowMap, vShadow + turned) + texture(uShadowMap, vShadow - turned));
#else
    reach = texture(uShadowMap, vShadow);
#endif
    vec2 fromMiddle = vShadow.xy - 0.5;
    reach = min(1.0, reach + max(0.0, dot(fromMiddle, fromMiddle) * 12.0 - 2.0));
#endif
#ifdef CLOUD_SHADOW
    vec2 drifted = (vWorld.xz * _CloudControl.x + uEye.w * 0.25) * _CloudControl.w;
    reach *= 1.0 - 0.5 * smoothstep(0.0, 0.15, texture(_CloudTex, drifted).r - 0.62 + 0.3 * _CloudControl.z);
#endif
    return reach;
}

vec3 LampLight() {
    vec3 light = vec3(0.0);
#ifdef LAMPS
    float belowLamps = clamp((uLights.z - vWorld.y) * 0.125, 0.0, 1.0);
    light += texture(uLampMap, vWorld.xz * uLampArea.xy + uLampArea.zw).rgb * (2.0 * vNight.y * belowLamps);
#endif
#ifdef HEADLIGHT
    vec2 inBeam = vBeam.xy / max(vBeam.w, 0.01);
    float cone = max(0.0, 1.0 - dot(inBeam, inBeam));
#ifdef HEADLIGHT_TEXTURE
    vec3 pattern = texture(_HeadlightTex, inBeam * 0.5 + 0.5).rgb * min(1.0, cone * 4.0);
#else
    vec3 pattern = vec3(cone * cone);
#endif
    // Every lit surface has this from dusk on, also with no beam set: that must come to nothing, not to NaN.
    float reach = clamp(1.0 - vBeam.w / uLights.x, 0.0, 1.0) * clamp(vBeam.w, 0.0, 1.0);
    light += pattern * _HeadlightC.rgb * (reach * vNight.z * uLights.y);
#endif
    return light;
}
#endif

#ifdef GLOSSY
#include "gloss.glsl"
#endif

void main() {
    vec4 surface = vColor;
#ifdef TEXTURE
    surface *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
    if (surface.a < 0.5) discard;
    surface /= surface.a;
#endif
    vec4 color = surface;
    float depth = 1.0 / gl_FragCoord.w;

#ifdef LIT
#ifdef SNOW
    surface.rgb = mix(surface.rgb, vec3(0.90, 0.93, 0.97) * surface.a, vSnow);
#endif
    float sun = SunReach();
    vec3 lamps = LampLight();
#ifdef GLOSSY
    color = Gloss(surface, sun, lamps);
#else
    color.rgb = surface.rgb * (mix(vShade, vSunlit, sun) + lamps);
#endif
#ifdef WET
    float grazing = clamp(1.0 - 1.6 * (uEye.y - vWorld.y) / depth, 0.0, 1.0);
    grazing *= grazing;
    vec3 sheen = (uFog.rgb * 0.42 + lamps * 0.22) * (grazing * grazing * color.a);
    color.rgb = mix(color.rgb, color.rgb * 0.66 + sheen, uWeather.z);
#endif
#ifdef LAMPS
    color.rgb = mix(color.rgb, max(color.rgb, surface.rgb * 1.15), vNight.x);
#endif
#ifdef NIGHT_TEXTURE
    color.rgb += texture(_NightTex, vUv).rgb * uWeather.x;
#endif
    color.rgb += _Emission.rgb * color.a;
#endif

    float clearness = exp2(uSurface.z * depth);
    fragColor = vec4(mix(uFog.rgb * (color.a * (1.0 - uSurface.w)), color.rgb, clearness), color.a);
}
