#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// The figures of the runs beside their limits, one row for each thing measured.
class Table {
public:
    /// A figure that may be no more than its limit.
    struct Bound {
        /// "×" for a ratio to the bare loop's figure.
        std::string unit;
        double figure = 0;
        double limit = 0;
        /// Follows the figure, not the limit.
        std::string note;
        /// The lowest and the highest of the runs that the figure sums up.
        std::optional<std::pair<double, double>> spread;
    };

    void Add(std::string what, std::vector<Bound> bounds);
    /// A line under the last row that explains it, and is held to no limit.
    void Note(std::string text);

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
