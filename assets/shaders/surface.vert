// The vertex stage of every world surface.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aGlow;

uniform mat4 uModel;
uniform vec4 uSurface;  // How much snow settles, opacity, the fog's exponent a metre (base 2), whether light is added.
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform mat4 _Proj;

out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vShade;
out vec3 vSunlit;
out vec3 vShadow;
out vec4 vBeam;
out vec3 vNight;  // Glow, how well lamps reach, how well headlights reach.
out float vSnow;
out vec3 vLocal;
out vec3 vLocalNormal;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec4 tint = aColor * _Color;
    vColor = vec4(tint.rgb, 1.0) * (tint.a * uSurface.y);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;

#ifdef BILLBOARD
    vec2 offset = aNormal.xy * length(uModel[0].xyz);
    vec3 toEye = uEye.xyz - world;
    // A glow stands a little before its lamp, or the lamp would cut it in half.
    world += toEye * (uSurface.w * min(0.3, 0.4 * length(offset) / (length(toEye) + 0.01)));
    world += uEyeRight.xyz * offset.x + uEyeUp.xyz * offset.y;
    vColor.rgb *= mix(min(AmbientAndSun(uAmbientSky.rgb, vec3(0, 1, 0)) + 0.25, 1.0), vec3(1.0), uSurface.w);
#endif

#ifdef LIT
    mat3 axes = mat3(uModel);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 normal = normalize(axes * (aNormal / max(squaredScale, 1e-12)) + vec3(0.0, 1e-9, 0.0));
    vWorld = world;
    vNormal = normal;
    vShade = AmbientLight(normal);
    vSunlit = AmbientAndSun(vShade, normal);
    vShadow = (uShadowMatrix * vec4(world + normal * (1.6 * uToSun.w), 1.0)).xyz;
    vBeam = _Proj * vec4(world, 1.0);
    vec3 beamAxis = vec3(_Proj[0][3], _Proj[1][3], _Proj[2][3]);
    vNight = vec3(aGlow * uWeather.x, 0.62 + 0.38 * normal.y,
                  clamp(0.3 + 0.7 * normal.y - 0.45 * dot(normal, beamAxis), 0.0, 1.0));
    vSnow = uWeather.y * uSurface.x * smoothstep(0.3, 0.75, normal.y);
    vLocal = aPosition;
    vLocalNormal = aNormal;
#endif

    gl_Position = uViewProjection * vec4(world, 1.0);
}
