uniform sampler2D uClouds;

in vec3 vRay;
out vec4 fragColor;

const vec3 kToMoon = vec3(0.3363, 0.3075, 0.8901);

vec3 Sun(vec3 ray) {
    float near = max(dot(ray, uToSun.xyz), 0.0);
    float wide = near * near;
    wide *= wide;
    float glare = 0.004 / (1.008 - near);
    return uSunColor.rgb * (wide * wide * 0.16 + glare + smoothstep(0.9991, 0.9995, near));
}

vec3 StarsAndMoon(vec3 ray) {
    vec2 grid = ray.xz / (1.0 + abs(ray.y)) * 110.0;
    vec2 cell = floor(grid);
    vec3 random = fract(cell.xyx * vec3(0.1031, 0.1130, 0.0973));
    random += dot(random, random.yzx + 33.33);
    random = fract((random.xxy + random.yzz) * random.zyx);
    float star = max(0.0, 1.0 - length(grid - cell - 0.25 - 0.5 * random.xy) * 5.0) * max(0.0, random.z * 9.0 - 7.4);
    float near = dot(ray, kToMoon);
    float moon = smoothstep(0.99945, 0.99952, near) + 0.0012 / (1.004 - near);
    return vec3(0.86, 0.91, 1.0) * (star * clamp(ray.y * 7.0, 0.0, 1.0) + moon);
}

void main() {
    vec3 ray = normalize(vRay);
    vec3 sky = SkyGradient(ray.y);
    float cover = uHorizon.w;
    vec3 sun = Sun(ray) * ((1.0 - uZenith.w) * (1.0 - cover * cover) * clamp(ray.y * 14.0, 0.0, 1.0));
    sky += sun;
#ifdef STARS
    sky += StarsAndMoon(ray) * uZenith.w;
#endif

    vec2 overhead = ray.xz / (max(ray.y, 0.0) + 0.22) * 0.17;
    vec2 drift = uEye.w * vec2(0.0011, 0.0005);
    float density = texture(uClouds, overhead + drift).r;
    // Looking a little higher: a cloud with more cloud above it shows its shaded underside.
    float above = texture(uClouds, overhead * 0.965 + drift).r;
    float edge = mix(0.74, 0.12, cover);
    float body = smoothstep(edge, edge + 0.07, density) * smoothstep(0.015, 0.13, ray.y);
    float shade = clamp(0.2 + (above - density) * 3.6 + (density - edge) * 1.1, 0.0, 1.0);
    sky = mix(sky, mix(uCloudLight.rgb, uCloudShade.rgb, shade) + sun * 0.3, body * 0.95);

    fragColor = vec4(mix(sky, uFog.rgb, uWeather.w * (1.0 - 0.35 * max(ray.y, 0.0))), 1.0);
}
