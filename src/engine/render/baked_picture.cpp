/*
 * Tracks which size of a picture is wanted and whether its file still waits to be decoded. Choose
 * sets the pending file, which is then decoded either elsewhere, between StartDecoding and
 * EndDecoding, with Decoded recording the outcome, or directly by DecodeHere. A failure from
 * elsewhere is stored until DecodeHere throws it.
 */
#include "engine/render/baked_picture.h"

#include "engine/assets/asset_store.h"
#include "engine/core/device.h"
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

void TextureVariant::Describe(Fields<TextureVariant>& fields) {
    fields.Add("file", &TextureVariant::file).Required();
    fields.Add("screenWidth", &TextureVariant::screenWidth);
}

void BakedPicture::Choose(const std::vector<TextureVariant>& variants) {
    if (variants.empty()) {
        return;
    }
    const auto isSharp = [](const TextureVariant& candidate) {
        return static_cast<float>(candidate.screenWidth) >= PortraitWidth(Device().screenSize);
    };
    // The search stops short of the last variant, which is therefore the fallback. With widths
    // 720, 1080 and 1440, a screen of 1000 gets the second and one of 2000 the third.
    const TextureVariant* wanted = &*std::find_if(variants.begin(), variants.end() - 1, isSharp);
    // Later in the list means sharper, so a shrinking screen changes nothing. The pointers compare
    // only while the same vector stays in place.
    if (!variant || wanted > variant) {
        variant = wanted;
        pendingFile = Assets().FilePath(variant->file);
    }
}

bool BakedPicture::HasFileToDecode(const std::vector<TextureVariant>& variants) {
    if (!decodingError.empty() || variants.empty()) {
        return false;
    }
    try {
        Choose(variants);
    } catch (const DataError&) {
        // Reported when it is decoded here.
    }
    return !pendingFile.empty();
}

bool BakedPicture::EndDecoding(const std::string& file) {
    isDecoding = false;
    return Awaits(file);
}

void BakedPicture::Decoded(std::string error) {
    decodingError = std::move(error);
    pendingFile.clear();
}

std::optional<Bitmap> BakedPicture::DecodeHere(const std::vector<TextureVariant>& variants) {
    try {
        if (!decodingError.empty()) {
            // Taking the reason out makes it thrown once.
            throw DataError(std::exchange(decodingError, {}));
        }
        Choose(variants);
        if (pendingFile.empty()) {
            return std::nullopt;
        }
        Bitmap decoded = Bitmap::ReadPng(pendingFile);
        pendingFile.clear();
        return decoded;
    } catch (const DataError&) {
        pendingFile.clear();
        throw;
    }
}

} // namespace engine
