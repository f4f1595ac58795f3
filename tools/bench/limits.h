#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// The figures of one run beside their limits, one row for each thing measured.
class Table {
public:
    /// A figure that may be no more than its limit.
    struct Bound {
        std::string unit;
        double figure = 0;
        double limit = 0;
        /// Follows the figure, not the limit.
        std::string note;
    };

    /// A ratio to the bare loop's figure, perhaps with a count beside it.
    void Ratio(std::string what, double ratio, double limit, std::optional<Bound> alsoCounted = {});
    /// Figures that are not ratios.
    void Count(std::string what, const Bound& first, const Bound& second);

    bool IsAnyMissed() const;
    /// Each row ends in "pass" or "miss".
    void Print(std::ostream& out) const;

private:
    struct Row {
        std::string what;
        std::vector<Bound> bounds;
    };

    std::vector<Row> rows;
};

} // namespace bench
