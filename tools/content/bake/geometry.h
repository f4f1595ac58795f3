#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_double3x3.hpp>
#include <glm/ext/vector_double2.hpp>
#include <glm/ext/vector_int2.hpp>

#include <limits>
#include <string_view>
#include <vector>

namespace baking {

/// In art pixels. As in SVG, y points down.
using Point = glm::dvec2;
using Matrix = glm::dmat3;

/// An upright rectangle. It begins empty.
struct Box {
    Point Size() const { return max - min; }
    Point Center() const { return (min + max) / 2.0; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    Box With(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Grown(double margin) const { return {min - margin, max + margin}; }

    Point min{std::numeric_limits<double>::infinity()};
    Point max{-std::numeric_limits<double>::infinity()};
};

Box BoxAround(const std::vector<Point>& points);
Point Transformed(const Matrix& matrix, Point point);
Matrix Translation(Point shift);

constexpr double ART_PIXELS_PER_UNIT = 100;

/// Where a point lies from `origin` in world units, in which y points up.
inline Point ToWorld(Point point, Point origin) {
    return Point(point.x - origin.x, origin.y - point.y) / ART_PIXELS_PER_UNIT;
}

// These read SVG attribute values and throw std::invalid_argument.

std::vector<double> ParseNumbers(std::string_view text);
Matrix ParseTransform(std::string_view text);

} // namespace baking
