#pragma once

#include "engine/core/math.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {

/// An upright box with round corners, on the screen.
struct RoundedBox {
    Rect rect;
    float radius = 0;

    bool operator==(const RoundedBox&) const = default;
};

/// A part of the screen: where all of its terms hold or, once inverted, where any of them fails.
/// Without terms it is the whole screen.
class Mask {
public:
    static constexpr std::size_t MAX_TERMS = 4;

    enum class Side { Inside, Outside };

    struct Term {
        RoundedBox box;
        Side side = Side::Inside;

        bool operator==(const Term&) const = default;
    };

    /// Throws beyond MAX_TERMS.
    void Require(const Term& term);
    void Invert();

    std::span<const Term> Terms() const { return std::span(terms).first(termCount); }
    bool IsInverted() const { return isInverted; }
    bool HidesEverything() const { return isInverted && termCount == 0; }

    /// The whole pixels of `area` outside which nothing shows.
    Rect Hull(Rect area) const;
    /// Whole pixels of `area` in which the mask hides nothing, and so need not be tested.
    Rect Core(Rect area) const;

    /// By their terms in use; those beyond are never set.
    bool operator==(const Mask& other) const {
        return termCount == other.termCount && isInverted == other.isInverted &&
               std::ranges::equal(Terms(), other.Terms());
    }

private:
    std::array<Term, MAX_TERMS> terms;
    std::size_t termCount = 0;
    bool isInverted = false;
};

/// The whole pixels that lie within the rectangle.
inline Rect PixelsWithin(const Rect& rect) {
    return Rect::Between(glm::ceil(rect.min), glm::floor(rect.Max()));
}

/// The whole pixels that the rectangle touches.
inline Rect PixelsAround(const Rect& rect) {
    return Rect::Between(glm::floor(rect.min), glm::ceil(rect.Max()));
}

} // namespace engine
