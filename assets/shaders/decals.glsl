// Body wraps and decals, projected from the side and the top of the mesh's own space.
uniform sampler2D _BodyWrap, _BodyWrapTop, _DecalTexture, _Decal2Texture, _Decal3Texture, _Decal4Texture;
uniform vec4 _BodyWrap_ST, _BodyWrapTop_ST, _DecalTexture_ST, _Decal2Texture_ST, _Decal3Texture_ST, _Decal4Texture_ST;
uniform vec4 _BodywrapTrans, _Decal1Trans, _Decal2Trans, _Decal3Trans, _Decal4Trans;  // Metres.
uniform float _BodywrapRot, _Decal1Rot, _Decal2Rot, _Decal3Rot, _Decal4Rot;           // Degrees.
uniform vec4 _Decal1C, _Decal2C, _Decal3C, _Decal4C;
uniform float _BodywrapFade, _BodywrapFadew;    // How far up a face looks when the top wrap takes over, and how softly.
uniform float _BodywrapFadeY, _BodywrapFadeYW;  // The height in metres below which the wraps fade, and how softly.

const float kMetresAcross = 5.0;

vec2 Projected(vec2 metres, float degrees, vec4 tiling) {
    float c = cos(radians(degrees)), s = sin(radians(degrees));
    return mat2(c, s, -s, c) * metres / kMetresAcross * tiling.xy + 0.5 + tiling.zw;
}

vec3 Over(vec3 under, vec4 layer) {
    return under * (1.0 - layer.a) + layer.rgb;
}

vec4 Decal(sampler2D picture, vec4 tiling, vec4 shift, float degrees, vec4 tint) {
    // Seen from either side it reads from left to right.
    vec2 uv = Projected((vLocal - shift.xyz).zy * vec2(sign(vLocalNormal.x), 1.0), degrees, tiling);
    float inside = step(max(abs(uv.x - 0.5), abs(uv.y - 0.5)), 0.5) * step(0.3, abs(vLocalNormal.x));
    return texture(picture, uv) * vec4(tint.rgb, 1.0) * (tint.a * inside);
}

vec3 Decorate(vec3 paint) {
    vec3 place = vLocal - _BodywrapTrans.xyz;
    vec4 side = texture(_BodyWrap, Projected(place.zy, _BodywrapRot, _BodyWrap_ST));
    vec4 top = texture(_BodyWrapTop, Projected(place.zx, _BodywrapRot, _BodyWrapTop_ST));
    float onTop = clamp((vLocalNormal.y - _BodywrapFade) / max(_BodywrapFadew, 0.001) + 0.5, 0.0, 1.0);
    float highEnough = clamp((vLocal.y - _BodywrapFadeY) / max(_BodywrapFadeYW, 0.001) + 0.5, 0.0, 1.0);
    paint = Over(paint, mix(side, top, onTop) * highEnough);
    paint = Over(paint, Decal(_DecalTexture, _DecalTexture_ST, _Decal1Trans, _Decal1Rot, _Decal1C));
    paint = Over(paint, Decal(_Decal2Texture, _Decal2Texture_ST, _Decal2Trans, _Decal2Rot, _Decal2C));
    paint = Over(paint, Decal(_Decal3Texture, _Decal3Texture_ST, _Decal3Trans, _Decal3Rot, _Decal3C));
    return Over(paint, Decal(_Decal4Texture, _Decal4Texture_ST, _Decal4Trans, _Decal4Rot, _Decal4C));
}
