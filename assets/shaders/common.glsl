// Comes before every shader, after the defines of its features. Colours leave the shaders premultiplied by alpha.
precision highp float;
precision highp sampler2DShadow;

// Mirrors ViewUniforms in view_uniforms.h.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uInverseViewProjection;  // From the eye, without its position.
    mat4 uShadowMatrix;
    vec4 uEye;          // w: seconds.
    vec4 uEyeRight;
    vec4 uEyeUp;
    vec4 uToSun;        // w: metres that one shadow texel covers.
    vec4 uSunColor;     // w: one shadow texel in texture coordinates.
    vec4 uAmbientSky;
    vec4 uAmbientEquator;
    vec4 uAmbientGround;
    vec4 uFog;          // Colour and density.
    vec4 uZenith;       // w: stars.
    vec4 uHorizon;      // w: cloud cover.
    vec4 uCloudLight;
    vec4 uCloudShade;
    vec4 uWeather;      // Night, snow, wetness, haze.
    vec4 uLampArea;     // Scale and offset from world XZ to the lamp map.
    // Worked out once for the view rather than in every pixel: the metres that the headlights reach (at least 1 mm),
    // how strongly their beams light for the night, and the height up to which lamps light fully.
    vec4 uLights;
};

vec3 AmbientLight(vec3 normal) {
    vec3 light = mix(uAmbientEquator.rgb, normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb, abs(normal.y));
    // Keeps two shaded walls of one building apart.
    return light * (1.0 + 0.10 * dot(normal.xz, uToSun.xz) + 0.05 * (normal.z * normal.z - normal.x * normal.x));
}

// Lights add up as energies, which are about the squares of the colours.
vec3 AmbientAndSun(vec3 ambient, vec3 normal) {
    return sqrt(ambient * ambient + uSunColor.rgb * uSunColor.rgb * (1.15 * max(dot(normal, uToSun.xyz), 0.0)));
}

vec3 SkyGradient(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    low *= low;
    vec3 clear = mix(uZenith.rgb, uHorizon.rgb, low);
    low *= low;
    low *= low;
    return mix(clear, uFog.rgb, low * low);
}
