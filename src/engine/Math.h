// Small value types shared by the engine and the game: points, sizes and colours.
// Positions are world units; z is only a depth hint and never affects 2D distance.
#pragma once

#include <cmath>

namespace fs {

// Does component-wise arithmetic on points and builds the 2D maps that place one transform inside
// another. Affine2D::From makes a map from position, angle and scale, operator* chains maps, and
// Inverse leads a mapped point back. All are plain values without shared state, and equality
// compares floats exactly.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Counts z too: points that differ only by 3 in depth are 3 apart. Take xy() first for a
    // planar distance.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// A 2D affine map (rotation, scale, translation) used to compose transforms.
struct Affine2D {
    // (a, b) is where the x axis lands, (c, d) the y axis and (tx, ty) the origin; the defaults
    // are the identity.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale acts first, then rotation, then translation. With position (5, 0), 90 degrees and
    // scale (2, 1), the point (1, 0) maps to about (5, 2).
    static Affine2D From(Vector2 position, float degrees, Vector2 scale) {
        const float rad = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    // The right-hand map acts first: (A * B).Apply(p) matches A.Apply(B.Apply(p)) up to rounding,
    // so a parent goes on the left.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Inverse() const {
        const float det = a * d - b * c;
        // A zero scale on either axis cannot be inverted; the result is then the identity, with no
        // other sign of failure.
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
    // Column lengths lose the sign: a scale of (-1, 1) reads back as (1, 1), while RotationDegrees
    // reports a half turn.
    Vector2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

} // namespace fs
