// An iris with a scalloped rim: closed at a cut-off of 0 or less, and out of sight by 2.
uniform float _Cutoff;
uniform float _Sharpness;

vec4 Shade(vec2 uv, vec2 spot) {
    // Round on the screen, whatever the mesh's shape; the corners lie at a distance of 1.
    vec2 size = 1.0 / max(fwidth(spot), 1e-6);
    vec2 offset = (spot - 0.5) * 2.0 * normalize(size);
    float scallops = 1.5 + 0.09 * abs(sin(atan(offset.y, offset.x + 1e-6) * 6.0));
    return Sample(uv) * clamp((length(offset) * scallops - _Cutoff) * _Sharpness + 1.0, 0.0, 1.0);
}
