uniform sampler2D _MainTex;
uniform sampler2D uLetters;

in vec2 vUv;
in vec4 vColor;
flat in int vSource;
out vec4 fragColor;

void main() {
    vec4 color = vColor;
#ifdef TEXTURE
    // One call draws plain colour, pictures and letters side by side; each triangle says which it reads.
    if (vSource == 2) {
        color *= texture(uLetters, vUv);
    } else if (vSource == 1) {
        // The bias keeps pictures crisp that are shown a little smaller than they were drawn.
        color *= texture(_MainTex, vUv, -0.5);
    }
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
#ifdef GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
#endif
    fragColor = color;
}
