uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
#ifdef FADES
in vec2 vEdge;
#endif
flat in int vSource;
out vec4 fragColor;

void main() {
    vec4 color = vColor;
#ifdef FADES
    // A band fades in over its first pixel and out over its last; elsewhere both sides are a pixel or more away.
    color *= clamp(min(vEdge.x, vEdge.y), 0.0, 1.0);
#endif
#ifdef TEXTURE
    // One call draws plain colour beside pictures, so each triangle says whether it reads the picture. Software GL
    // samples whichever way a branch goes, so there is one sample and a choice, not two paths.
    // The bias keeps pictures crisp that are shown a little smaller than they were drawn.
    vec4 picture = texture(_MainTex, vUv, -0.5);
    color *= vSource == 1 ? picture : vec4(1.0);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
#ifdef GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
#endif
    fragColor = color;
}
