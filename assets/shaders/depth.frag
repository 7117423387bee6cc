uniform sampler2D _MainTex;

in vec2 vUv;

void main() {
#ifdef CUTOUT
    if (texture(_MainTex, vUv).a < 0.5) discard;
#endif
}
