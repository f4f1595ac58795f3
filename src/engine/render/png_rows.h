#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A PNG file read a band of rows at a time, as RGBA with eight bits a channel, top row first: a large picture can go
/// where it is wanted without a whole copy of it in memory. Throws DataError when the file cannot be read.
class PngRows {
public:
    /// Reads the file's header.
    explicit PngRows(const std::string& path);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    Vec2i Size() const { return size; }
    /// The next rows, as many as `rgba` holds whole; they must not run past the last.
    void Read(std::span<std::uint8_t> rgba);

private:
    struct Reader;

    std::string path;
    std::unique_ptr<Reader> reader;
    Vec2i size;
    int nextRow = 0;
};

} // namespace engine
