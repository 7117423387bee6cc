layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aSource;  // 0: plain colour, 1: the picture.

uniform vec4 uSurface;  // xy: clip units in a pixel.

out vec2 vUv;
out vec4 vColor;
flat out int vSource;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vSource = int(aSource + 0.5);
    gl_Position = vec4(aPosition * uSurface.xy - 1.0, 0.0, 1.0);
}
