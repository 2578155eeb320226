// Soap film: pale colours drift over the picture, most strongly at its rim.
uniform float _TimeOffset;

vec4 Shade(vec2 uv, vec2 spot) {
    vec4 film = Sample(uv);
    float drift = time + _TimeOffset;
    float swirl = 4.0 * spot.x + 3.0 * spot.y + sin(5.0 * spot.y + drift) + 0.7 * drift;
    vec3 sheen = 0.82 + 0.18 * cos(swirl + vec3(0.0, 2.1, 4.2));
    float rim = smoothstep(0.15, 0.5, distance(spot, vec2(0.5)));
    return vec4(mix(film.rgb, sheen * film.a, 0.4 * rim), film.a);
}
