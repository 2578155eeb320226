// Three sheets of paper, each with a flower cut out of it, which twist shut over one another.
// Closed at a cut-off of 0 or less, and out of sight by 2. The top sheet is the mesh's own picture.
uniform float _Cutoff;
uniform float _Sharpness;

const vec4 sunny = vec4(0.965, 0.725, 0.231, 1.0);
const vec4 coral = vec4(0.910, 0.404, 0.290, 1.0);
const vec4 shadow = vec4(0.231, 0.165, 0.141, 1.0) * 0.35;

// How far a point is within a sheet's paper; negative in its hole.
float Depth(vec2 point, float radius, float petals, float twist) {
    float petal = abs(sin((atan(point.y, point.x + 1e-6) + twist) * petals * 0.5));
    return length(point) - radius + (1.0 - petal) * min(0.25 * max(radius, 0.0), 0.07);
}

vec4 Lay(vec4 below, vec4 paper, vec2 point, float radius, float petals, float twist) {
    float shade = smoothstep(-0.025, 0.015, Depth(point + vec2(0.0, 0.008), radius, petals, twist));
    below = below * (1.0 - shadow.a * shade) + shadow * shade;
    float cover = Depth(point, radius, petals, twist) * _Sharpness * 2.0 + 1.0;
    return mix(below, paper, clamp(cover, 0.0, 1.0));
}

vec4 Shade(vec2 uv, vec2 spot) {
    // Round on the screen, whatever the mesh's shape; the corners lie at a distance of 1.
    vec2 size = 1.0 / max(fwidth(spot), 1e-6);
    vec2 point = (spot - 0.5) * 2.0 * normalize(size);

    float radius = _Cutoff * 0.66;
    vec4 color = Lay(vec4(0.0), sunny, point, radius * 0.91 - 0.07, 12.0, _Cutoff * 0.5);
    color = Lay(color, coral, point, radius * 0.955 - 0.03, 12.0, _Cutoff * -0.4);
    return Lay(color, Sample(uv), point, radius, 12.0, _Cutoff * 0.3);
}
