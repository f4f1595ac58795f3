#include "engine/render/texture.h"

#include "engine/application.h"
#include "engine/assets/asset_store.h"
#include "engine/core/device.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/render/departing_textures.h"
#include "engine/render/png_rows.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {
namespace {

/// A picture of no more than this is sent whole even when the frame has sent all it should.
constexpr std::size_t SMALL_PICTURE_BYTES = std::size_t{64} << 10;

std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

/// Pictures are decoded and made one at a time, so that no more than one decoded copy lives at once.
std::mutex& OneAtATime() {
    static std::mutex making;
    return making;
}

/// The maker elsewhere of the device that the run draws on, and where what it makes goes when it goes.
struct RunMaker {
    std::weak_ptr<TextureMaker> maker;
    std::weak_ptr<DepartingTextures> departing;
};

std::mutex makerMutex;
RunMaker runMaker;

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

AssetRef<Texture> Texture::CreateCoverage(Vec2i size) {
    auto texture = std::make_shared<Texture>();
    texture->coverageSize = size;
    texture->coverage.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    return texture;
}

void Texture::SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba) {
    const std::scoped_lock lock(mutex);
    if (coverageSize != Vec2i()) {
        const Rect whole{{}, coverageSize};
        if (!whole.Contains(corner) || !whole.Contains(corner + size) ||
            rgba.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {
            throw std::out_of_range("the pixels do not fit the texture");
        }
        revision = NewRevision();
        if (uploaded) {
            uploaded->SetPixels(corner, size, rgba);
            return;
        }
        for (int y = 0; y < size.y; ++y) {
            std::ranges::copy(rgba.subspan(static_cast<std::size_t>(y) * size.x, size.x),
                              coverage.begin() + std::ptrdiff_t{corner.y + y} * coverageSize.x + corner.x);
        }
        return;
    }
    const std::size_t rowLength = static_cast<std::size_t>(size.x) * Bitmap::CHANNELS;
    const Rect whole{{}, bitmap.size};
    if (variant || !whole.Contains(corner) || !whole.Contains(corner + size) || rgba.size() != rowLength * size.y) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    revision = NewRevision();
    if (uploaded) {
        uploaded->SetPixels(corner, size, rgba);
    }
    // Rows that are yet to be sent are sent from the bitmap, which must hold the new pixels too.
    if (bitmap.IsEmpty()) {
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
    std::string file;
    {
        const std::scoped_lock lock(mutex);
        if (isDecoding || pendingFile.empty()) {
            return;
        }
        file = pendingFile;
        isDecoding = true;
    }
    RunMaker maker;
    {
        const std::scoped_lock lock(makerMutex);
        maker = runMaker;
    }
    DecodeElsewhere(file, maker.maker.lock().get(), maker.departing, true);
}

void Texture::MakeElsewhereWith(GraphicsDevice& device, const std::shared_ptr<TextureMaker>& maker) {
    const std::scoped_lock lock(makerMutex);
    runMaker = {maker, device.Departing()};
}

DeviceTexture& Texture::On(GraphicsDevice& device) {
    const std::scoped_lock lock(mutex);
    if (coverageSize != Vec2i()) {
        SendCoverage(device);
        return *uploaded;
    }
    DecodeOrReport();
    if (!bitmap.IsEmpty()) {
        SendRows(device, bitmap.size.y - sentRows);
    }
    return *uploaded;
}

bool Texture::UploadSome(GraphicsDevice& device, std::size_t& budget) {
    const std::scoped_lock lock(mutex);
    if (coverageSize != Vec2i()) {
        SendCoverage(device);
        return true;
    }
    if (isDecoding) {
        return false;
    }
    if (decodingError.empty() && !variants.empty()) {
        try {
            ChooseVariant();
        } catch (const DataError&) {
            // Reported below.
        }
        if (!pendingFile.empty() && StartDecoding(device)) {
            return false;
        }
    }
    DecodeOrReport();
    if (bitmap.IsEmpty()) {
        return true;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.size.x) * Bitmap::CHANNELS;
    const auto left = static_cast<std::size_t>(bitmap.size.y - sentRows);
    // A small picture costs next to nothing, and need not wait behind a large one.
    const bool isSmall = rowBytes * left <= SMALL_PICTURE_BYTES;
    if (budget == 0 && !isSmall) {
        return false;
    }
    const auto rows = static_cast<int>(isSmall ? left : std::clamp(budget / rowBytes, std::size_t{1}, left));
    SendRows(device, rows);
    budget -= std::min(budget, rowBytes * static_cast<std::size_t>(rows));
    return bitmap.IsEmpty();
}

void Texture::SendRows(GraphicsDevice& device, int rows) {
    if (!uploaded || sentRows == 0) {
        // A picture sent at once needs no second pass over its pixels.
        uploaded.Set(rows == bitmap.size.y ? device.Upload(bitmap) : device.Allocate(bitmap.size), device);
        if (rows == bitmap.size.y) {
            sentRows = bitmap.size.y;
        }
    }
    if (sentRows < bitmap.size.y) {
        const std::size_t rowBytes = static_cast<std::size_t>(bitmap.size.x) * Bitmap::CHANNELS;
        uploaded->SetPixels({0, sentRows}, {bitmap.size.x, rows},
                            std::span(bitmap.rgba).subspan(rowBytes * sentRows, rowBytes * rows));
        sentRows += rows;
    }
    if (sentRows == bitmap.size.y) {
        bitmap.rgba = std::vector<std::uint8_t>();
        sentRows = 0;
    }
}

void Texture::SendCoverage(GraphicsDevice& device) {
    if (!uploaded) {
        uploaded.Set(device.AllocateCoverage(coverageSize), device);
        uploaded->SetPixels({}, coverageSize, coverage);
        coverage = std::vector<std::uint8_t>();
    }
}

bool Texture::StartDecoding(GraphicsDevice& device) {
    const auto self = std::static_pointer_cast<Texture>(weak_from_this().lock());
    if (!self) {
        return false;
    }
    isDecoding = true;
    Jobs().Run(&App(), [self, file = pendingFile, maker = device.MakerElsewhere(),
                        departing = std::weak_ptr(device.Departing())](std::stop_token) {
        self->DecodeElsewhere(file, maker.get(), departing, false);
    });
    return true;
}

void Texture::DecodeElsewhere(const std::string& file, TextureMaker* maker,
                              const std::weak_ptr<DepartingTextures>& departing, bool throws) {
    const std::scoped_lock oneAtATime(OneAtATime());
    // A sharper variant may have been chosen meanwhile, or the file decoded on the drawing thread for a screenshot.
    const auto isWanted = [&] { return pendingFile == file; };
    {
        const std::scoped_lock lock(mutex);
        if (!isWanted()) {
            isDecoding = false;
            return;
        }
    }
    // Made without holding the texture, which the drawing thread meanwhile sees as still coming. The rows go straight
    // to the device, so that no whole copy of a large picture lives beside it.
    std::unique_ptr<DeviceTexture> made;
    Bitmap decoded;
    std::string error;
    try {
        if (maker) {
            PngRows rows(file);
            made = maker->Make(rows);
        }
        // With no device to make it, the drawing thread sends it, if there is one left.
        if (!made) {
            decoded = Bitmap::ReadPng(file);
        }
    } catch (const std::exception& failure) {
        made.reset();
        error = failure.what();
    }
    const std::scoped_lock lock(mutex);
    isDecoding = false;
    if (!isWanted()) {
        DepartingTextures::Add(departing, std::move(made));
        return;
    }
    if (!error.empty() && throws) {
        throw DataError(error);
    }
    if (made) {
        uploaded.Set(std::move(made), departing);
    }
    bitmap = std::move(decoded);
    decodingError = std::move(error);
    pendingFile.clear();
    sentRows = 0;
}

void Texture::DecodeOrReport() {
    try {
        if (!decodingError.empty()) {
            throw DataError(std::exchange(decodingError, {}));
        }
        ChooseVariant();
        Decode();
    } catch (const DataError& error) {
        Log().ReportFault(error.what());
        pendingFile.clear();
        bitmap = Bitmap::Blank({1, 1});
        sentRows = 0;
    }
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
        sentRows = 0;
    }
}

} // namespace engine
