#pragma once

#include <cmath>

struct hgeVector {
    constexpr hgeVector() = default;
    constexpr hgeVector(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr hgeVector operator-() const { return {-x, -y}; }
    constexpr hgeVector operator+(const hgeVector& other) const { return {x + other.x, y + other.y}; }
    constexpr hgeVector operator-(const hgeVector& other) const { return {x - other.x, y - other.y}; }
    constexpr hgeVector operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr hgeVector operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const hgeVector& other) const = default;

    float Length() const { return std::hypot(x, y); }

    /// The angle between the two, 0 to pi; without another vector, the signed angle from the x axis.
    float Angle(const hgeVector* other = nullptr) const {
        if (!other) {
            return std::atan2(y, x);
        }
        return std::atan2(std::abs(x * other->y - y * other->x), x * other->x + y * other->y);
    }

    /// A positive angle turns clockwise on screen.
    void Rotate(float angle) {
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        *this = {x * cosine - y * sine, x * sine + y * cosine};
    }

    float x = 0, y = 0;
};
