layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;

uniform mat4 uModel;  // Straight to the sun's clip space.
uniform vec4 _MainTex_ST;

out vec2 vUv;

void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = uModel * vec4(aPosition, 1.0);
}
