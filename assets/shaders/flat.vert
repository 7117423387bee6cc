layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aEdge;  // Pixels to either side of a band.
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aSource;  // 0: plain colour, 1: the picture.

uniform vec4 uSurface;  // xy: clip units in a pixel.

out vec2 vUv;
out vec4 vColor;
#ifdef FADES
out vec2 vEdge;
#endif
flat out int vSource;

void main() {
    vUv = aUv;
#ifdef FADES
    vEdge = aEdge;
#endif
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vSource = int(aSource + 0.5);
    gl_Position = vec4(aPosition * uSurface.xy - 1.0, 0.0, 1.0);
}
