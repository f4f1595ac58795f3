#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace KivoGames::Framework::Config {

/// A remote value, which is a text, seen as other types. A view that the text does not fit is empty.
class KivoConfigValue {
public:
    explicit KivoConfigValue(std::string text) : value(std::move(text)) {}

    /// True for 1, true, t, yes, y and on; false for 0, false, f, no, n, off and the empty text. In any case.
    std::optional<bool> BooleanValue() const;
    /// Finite.
    std::optional<double> DoubleValue() const;
    std::optional<std::int64_t> LongValue() const;
    const std::string& StringValue() const { return value; }

private:
    std::string value;
};

} // namespace KivoGames::Framework::Config
