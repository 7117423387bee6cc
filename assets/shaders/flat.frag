uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 color = vColor;
#ifdef TEXTURE
    // The bias keeps pictures crisp that are shown a little smaller than they were drawn.
    color *= texture(_MainTex, vUv, -0.5);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
#ifdef GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
#endif
    fragColor = color;
}
