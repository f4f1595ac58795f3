/*
 * Turns SVG attribute text into numbers and matrices, and does the small sums on points and boxes
 * that go with them. Both parsers eat their text from the front: they drop separators, take one
 * item and repeat until nothing is left. A transform list passes what stands between each pair of
 * brackets to the number parser and multiplies the steps into one matrix. Text that cannot be read
 * ends in std::invalid_argument, not in a partial result.
 */
#include "content/bake/geometry.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace baking {

namespace {

constexpr std::string_view SEPARATORS = " ,\t\r\n";

/// Drops leading separators, and tells whether anything is left.
bool SkipSeparators(std::string_view& text) {
    // With only separators left the search gives npos, and the smaller size then empties the text.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(SEPARATORS)));
    return !text.empty();
}

// glm takes a matrix column by column, so the six values keep SVG's order: x' = a x + c y + e and
// y' = b x + d y + f.
Matrix Affine(double a, double b, double c, double d, double e = 0, double f = 0) {
    return {a, b, 0, c, d, 0, e, f, 1};
}

Matrix TransformStep(std::string_view name, const std::vector<double>& values) {
    const std::size_t count = values.size();
    if (name == "matrix" && count == 6) {
        return Affine(values[0], values[1], values[2], values[3], values[4], values[5]);
    }
    if (name == "translate" && (count == 1 || count == 2)) {
        return Translation({values[0], count == 2 ? values[1] : 0});
    }
    if (name == "scale" && (count == 1 || count == 2)) {
        return Affine(values.front(), 0, 0, values.back());
    }
    if (name == "rotate" && (count == 1 || count == 3)) {
        const double angle = glm::radians(values[0]);
        const Point center = count == 3 ? Point(values[1], values[2]) : Point(0);
        const Matrix turn = Affine(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
        // Read from the right: the center moves to the origin, the turn is made, and the center
        // moves back.
        return Translation(center) * turn * Translation(-center);
    }
    if ((name == "skewX" || name == "skewY") && count == 1) {
        const double slope = std::tan(glm::radians(values[0]));
        return name == "skewX" ? Affine(1, 0, slope, 1) : Affine(1, slope, 0, 1);
    }
    throw std::invalid_argument(fmt::format("there is no transform \"{}\" of {} numbers", name, count));
}

} // namespace

// No points give the empty box, and so do points on one upright or level line, since that box has
// no area.
Box BoxAround(const std::vector<Point>& points) {
    Box box;
    for (const Point& point : points) {
        box = box.With({point, point});
    }
    return box;
}

Point Transformed(const Matrix& matrix, Point point) {
    return matrix * glm::dvec3(point, 1);
}

Matrix Translation(Point shift) {
    return Affine(1, 0, 0, 1, shift.x, shift.y);
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (SkipSeparators(text)) {
        // from_chars does not accept a leading plus sign.
        const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
        const auto [end, error] = std::from_chars(begin, text.data() + text.size(), numbers.emplace_back());
        // from_chars also reads "inf" and "nan", so success alone does not make a usable
        // coordinate.
        if (error != std::errc() || !std::isfinite(numbers.back())) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
        }
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

Matrix ParseTransform(std::string_view text) {
    Matrix matrix(1);
    while (SkipSeparators(text)) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')', open);
        // A missing opening bracket ends here too, since a search that starts at npos finds
        // nothing.
        if (close == std::string_view::npos) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a transform", text));
        }
        const std::string_view name = text.substr(0, std::min(open, text.find_first_of(SEPARATORS)));
        // Multiplying on the right makes the last step act first: "translate(10) scale(2)" takes x
        // = 1 to 2 and then to 12.
        matrix *= TransformStep(name, ParseNumbers(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return matrix;
}

} // namespace baking
