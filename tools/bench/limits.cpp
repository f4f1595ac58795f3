#include "bench/limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace bench {
namespace {

bool IsMet(const Table::Bound& bound) {
    return bound.figure <= bound.limit;
}

std::string Figure(const Table::Bound& bound, double value) {
    if (bound.unit == "×") {
        return fmt::format("{:.3g} ×", value);
    }
    return fmt::format("{:.3g} {}", value, bound.unit);
}

} // namespace

void Table::Ratio(std::string what, double ratio, double limit, std::optional<Bound> alsoCounted) {
    Row row{std::move(what), {{"×", ratio, limit}}};
    if (alsoCounted) {
        row.bounds.push_back(*alsoCounted);
    }
    rows.push_back(std::move(row));
}

void Table::Count(std::string what, const Bound& first, const Bound& second) {
    rows.push_back({std::move(what), {first, second}});
}

bool Table::IsAnyMissed() const {
    return std::ranges::any_of(rows, [](const Row& row) { return !std::ranges::all_of(row.bounds, IsMet); });
}

void Table::Print(std::ostream& out) const {
    out << fmt::format("{:<72} {:<48} {:<40}\n", "what", "figure", "limit");
    for (const Row& row : rows) {
        std::vector<std::string> figures;
        std::vector<std::string> limits;
        for (const Bound& bound : row.bounds) {
            figures.push_back(Figure(bound, bound.figure) + bound.note);
            limits.push_back("≤ " + Figure(bound, bound.limit));
        }
        // The two columns are counted in characters, and "×" and "≤" take two bytes each.
        const std::string figure = fmt::format("{}", fmt::join(figures, ", "));
        const std::string limit = fmt::format("{}", fmt::join(limits, ", "));
        const auto padding = [](const std::string& text, std::size_t width) {
            const auto wide =
                static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) == 0x80; }));
            return std::string(width > text.size() - wide ? width - (text.size() - wide) : 1, ' ');
        };
        out << row.what << padding(row.what, 73) << figure << padding(figure, 49) << limit << padding(limit, 41)
            << (std::ranges::all_of(row.bounds, IsMet) ? "pass" : "miss") << '\n';
    }
}

} // namespace bench
