/*
 * Collects figures with their limits, then judges and prints them. Add and Note append to one
 * list, so rows print in call order, and a row without bounds is a note. IsAnyMissed and Print
 * both judge by IsMet, so they agree.
 */
#include "bench/limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace bench {
namespace {

// Equality passes, so a limit of 0 can be met; a NaN figure misses.
bool IsMet(const Table::Bound& bound) {
    return bound.figure <= bound.limit;
}

std::string Figure(const Table::Bound& bound, double value) {
    if (bound.unit == "×") {
        return fmt::format("{:.3g} ×", value);
    }
    return fmt::format("{:.3g} {}", value, bound.unit);
}

std::string Spread(const Table::Bound& bound) {
    if (!bound.spread) {
        return {};
    }
    return fmt::format(" ({:.3g}–{:.3g})", bound.spread->first, bound.spread->second);
}

} // namespace

void Table::Add(std::string what, std::vector<Bound> bounds) {
    rows.push_back({std::move(what), std::move(bounds)});
}

void Table::Note(std::string text) {
    rows.push_back({"  " + std::move(text), {}});
}

bool Table::IsAnyMissed() const {
    // all_of over no bounds is true, so a note never counts as missed.
    return std::ranges::any_of(rows, [](const Row& row) { return !std::ranges::all_of(row.bounds, IsMet); });
}

void Table::Print(std::ostream& out) const {
    out << fmt::format("{:<72} {:<64} {:<40}\n", "what", "figure (lowest–highest)", "limit");
    for (const Row& row : rows) {
        if (row.bounds.empty()) {
            out << row.what << '\n';
            continue;
        }
        std::vector<std::string> figures;
        std::vector<std::string> limits;
        for (const Bound& bound : row.bounds) {
            figures.push_back(Figure(bound, bound.figure) + Spread(bound) + bound.note);
            limits.push_back("≤ " + Figure(bound, bound.limit));
        }
        // The columns are counted in characters, and "×", "≤" and "–" take more than a byte each.
        const std::string figure = fmt::format("{}", fmt::join(figures, ", "));
        const std::string limit = fmt::format("{}", fmt::join(limits, ", "));
        const auto padding = [](const std::string& text, std::size_t width) {
            // Counts UTF-8 continuation bytes, which start no character: "≤ 2 ×" has 8 bytes, 3 of
            // them such, so it is 5 wide.
            const auto wide =
                static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xc0) == 0x80; }));
            // Text that fills the width still gets one space, and the test keeps the unsigned
            // subtraction from wrapping.
            return std::string(width > text.size() - wide ? width - (text.size() - wide) : 1, ' ');
        };
        // Each width is the header's plus one for the space between columns.
        out << row.what << padding(row.what, 73) << figure << padding(figure, 65) << limit << padding(limit, 41)
            << (std::ranges::all_of(row.bounds, IsMet) ? "pass" : "miss") << '\n';
    }
}

} // namespace bench
