#pragma once

#include "engine/data/fields.h"
#include "engine/render/bitmap.h"

#include <optional>

namespace engine {

/// One size of a baked picture. `screenWidth` is the widest 9:16 screen on which it stays sharp.
struct TextureVariant {
    static void Describe(Fields<TextureVariant>& fields);

    /// Relative to the content folder.
    std::string file;
    int screenWidth = 0;
};

/// Which of a baked texture's files the screen needs, and how far it is from being decoded: a sharper variant is
/// taken when the screen has outgrown the present one. Guarded by its texture.
class BakedPicture {
public:
    /// Whether a variant has been chosen, which makes the texture a baked one.
    bool IsChosen() const { return variant != nullptr; }
    /// Moves on to a sharper variant of `variants`, smallest first, when the screen has outgrown the present one.
    /// Throws DataError when the file cannot be found.
    void Choose(const std::vector<TextureVariant>& variants);
    /// The file that has yet to be decoded; empty when there is none.
    const std::string& Pending() const { return pendingFile; }
    /// Chooses, unless the last decoding failed, and tells whether a file is then to be decoded elsewhere.
    bool HasFileToDecode(const std::vector<TextureVariant>& variants);

    /// Whether the pending file is `file`.
    bool Awaits(const std::string& file) const { return pendingFile == file; }
    bool IsDecoding() const { return isDecoding; }
    void StartDecoding() { isDecoding = true; }
    /// The decoding elsewhere has ended; true when `file` is still the one wanted.
    bool EndDecoding(const std::string& file);
    /// The pending file is decoded, or could not be for that reason, which is reported on the drawing thread.
    void Decoded(std::string error);

    /// On the drawing thread: decodes the pending file, if there is one. Throws DataError when it cannot, or could
    /// not on another thread; the file is then no longer pending.
    std::optional<Bitmap> DecodeHere(const std::vector<TextureVariant>& variants);

private:
    const TextureVariant* variant = nullptr;
    std::string pendingFile;
    bool isDecoding = false;
    /// Why the file decoded on another thread could not be.
    std::string decodingError;
};

} // namespace engine
