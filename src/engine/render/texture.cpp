#include "engine/render/texture.h"

#include "engine/assets/asset_store.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/render/graphics_device.h"

#include <utility>

namespace engine {
namespace {

std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

void Texture::Variant::Describe(Fields<Variant>& fields) {
    fields.Add("file", &Variant::file).Required();
    fields.Add("screenWidth", &Variant::screenWidth);
}

void Texture::Describe(Fields<Texture>& fields) {
    fields.Add("variants", &Texture::variants).Required();
}

Texture::Texture() : revision(NewRevision()) {}

Texture::~Texture() = default;

AssetRef<Texture> Texture::Create(Vec2i size) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap = Bitmap::Blank(size);
    return texture;
}

void Texture::SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba) {
    const std::scoped_lock lock(mutex);
    const std::size_t rowLength = static_cast<std::size_t>(size.x) * Bitmap::CHANNELS;
    const Rect whole{{}, bitmap.size};
    if (variant || !whole.Contains(corner) || !whole.Contains(corner + size) || rgba.size() != rowLength * size.y) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    revision = NewRevision();
    if (uploaded) {
        uploaded->SetPixels(corner, size, rgba);
        return;
    }
    for (int y = 0; y < size.y; ++y) {
        std::ranges::copy(rgba.subspan(y * rowLength, rowLength),
                          bitmap.Row(corner.y + y).begin() + std::ptrdiff_t{corner.x} * Bitmap::CHANNELS);
    }
}

void Texture::OnLoaded() {
    if (variants.empty()) {
        throw DataError(Path() + ": a texture needs a variant");
    }
    ChooseVariant();
}

void Texture::Preload() {
    const std::scoped_lock lock(mutex);
    Decode();
}

DeviceTexture& Texture::On(GraphicsDevice& device) {
    const std::scoped_lock lock(mutex);
    try {
        ChooseVariant();
        Decode();
    } catch (const DataError& error) {
        Log().ReportFault(error.what());
        pendingFile.clear();
        bitmap = Bitmap::Blank({1, 1});
    }
    if (!bitmap.IsEmpty()) {
        uploaded = device.Upload(bitmap);
        bitmap.rgba = std::vector<std::uint8_t>();
    }
    return *uploaded;
}

void Texture::ChooseVariant() {
    if (variants.empty()) {
        return;
    }
    const auto isSharp = [](const Variant& candidate) {
        return static_cast<float>(candidate.screenWidth) >= PortraitWidth(Device().screenSize);
    };
    const Variant* wanted = &*std::find_if(variants.begin(), variants.end() - 1, isSharp);
    if (!variant || wanted > variant) {
        variant = wanted;
        pendingFile = Assets().FilePath(variant->file);
    }
}

void Texture::Decode() {
    if (!pendingFile.empty()) {
        bitmap = Bitmap::ReadPng(pendingFile);
        pendingFile.clear();
    }
}

} // namespace engine
