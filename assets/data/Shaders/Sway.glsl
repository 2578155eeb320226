// A plant in the wind: its foot stays, and its top leans to and fro.
uniform float _Speed;      // Radians a second.
uniform float _Stiffness;  // 0 leans a third of a world unit; more leans less.
uniform float _YOffset;    // The height that stays, as a share of the picture's.

vec3 Displace(vec3 position, vec2 spot) {
    float lean = sin(time * _Speed + position.x * 0.3) / (3.0 + 3.0 * _Stiffness);
    return position + vec3(lean * (spot.y - _YOffset), 0.0, 0.0);
}
