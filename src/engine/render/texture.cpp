/*
 * Carries pixels from a file or from code to the graphics device. Baked textures choose a variant
 * on loading and decode it either on the calling thread or on another one, while run-time textures
 * start blank and are filled by SetPixels. Both then pass through a pending upload, which On sends
 * whole and UploadSome sends in portions. The mutex guards this shared state, and a decode running
 * elsewhere lets go of it while it works, then checks that its result is still wanted.
 */
#include "engine/render/texture.h"

#include "engine/application.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/render/departing_textures.h"
#include "engine/render/picture_decoder.h"

namespace engine {
namespace {

std::uint64_t NewRevision() {
    // One counter for all textures, atomic since they may be made or changed on several threads.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

void Texture::Describe(Fields<Texture>& fields) {
    fields.Add("variants", &Texture::variants).Required();
}

Texture::Texture() : revision(NewRevision()) {}

Texture::~Texture() = default;

AssetRef<Texture> Texture::Create(Vec2i size) {
    auto texture = std::make_shared<Texture>();
    texture->rows.Start(Bitmap::Blank(size));
    return texture;
}

AssetRef<Texture> Texture::CreateCoverage(Vec2i size) {
    auto texture = std::make_shared<Texture>();
    texture->coverage.emplace(size);
    return texture;
}

void Texture::SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> rgba) {
    const std::scoped_lock lock(mutex);
    const Rect whole{{}, coverage ? coverage->Size() : rows.Size()};
    // A block of 10 by 4 pixels needs 160 bytes, or 40 for coverage.
    const std::size_t bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
                              (coverage ? std::size_t{1} : std::size_t{Bitmap::CHANNELS});
    // Everything is checked before anything changes, so a refused block leaves the texture and its
    // revision as they were. Baked textures are refused too.
    if (baked.IsChosen() || !whole.Contains(corner) || !whole.Contains(corner + size) || rgba.size() != bytes) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    revision = NewRevision();
    if (uploaded) {
        uploaded->SetPixels(corner, size, rgba);
    }
    // What is yet to be sent must hold the new pixels too.
    if (coverage) {
        coverage->Write(corner, size, rgba);
    } else {
        rows.Write(corner, size, rgba);
    }
}

void Texture::OnLoaded() {
    if (variants.empty()) {
        throw DataError(Path() + ": a texture needs a variant");
    }
    baked.Choose(variants);
}

void Texture::Preload() {
    std::string file;
    {
        const std::scoped_lock lock(mutex);
        if (baked.IsDecoding() || baked.Pending().empty()) {
            return;
        }
        file = baked.Pending();
        // Marked under the same lock as the check, so that no second caller starts on this file.
        // The lock must end before DecodeElsewhere, which takes the same mutex and would otherwise
        // wait for itself.
        baked.StartDecoding();
    }
    DecodeElsewhere(file, PictureDecoder::RunMaker(), true);
}

DeviceTexture& Texture::On(GraphicsDevice& device) {
    const std::scoped_lock lock(mutex);
    if (coverage) {
        coverage->Send(device, uploaded);
    } else {
        DecodeOrReport();
        rows.SendAll(device, uploaded);
    }
    return *uploaded;
}

bool Texture::UploadSome(GraphicsDevice& device, std::size_t& budget) {
    const std::scoped_lock lock(mutex);
    if (coverage) {
        coverage->Send(device, uploaded);
        return true;
    }
    // When StartDecoding declines, control falls through and the file is decoded here, within this
    // call.
    if (baked.IsDecoding() || (baked.HasFileToDecode(variants) && StartDecoding(device))) {
        return false;
    }
    DecodeOrReport();
    return rows.SendSome(device, uploaded, budget);
}

// Expects the caller to hold the mutex. When DecodeHere returns nothing, the rows keep what they
// had, so this may be called on every draw.
void Texture::DecodeOrReport() {
    try {
        if (std::optional<Bitmap> decoded = baked.DecodeHere(variants)) {
            rows.Start(std::move(*decoded));
        }
    } catch (const DataError& error) {
        Log().ReportFault(error.what());
        // A single blank pixel stands in for the picture, so the device still gets something to
        // hold.
        rows.Start(Bitmap::Blank({1, 1}));
    }
}

bool Texture::StartDecoding(GraphicsDevice& device) {
    // Null unless a shared pointer owns the texture. The job keeps this pointer, so the texture
    // outlives the decoding.
    const auto self = std::static_pointer_cast<Texture>(weak_from_this().lock());
    if (!self) {
        return false;
    }
    baked.StartDecoding();
    Jobs().Run(&App(), [self, file = baked.Pending(), maker = PictureDecoder::MakerOf(device)](std::stop_token) {
        self->DecodeElsewhere(file, maker, false);
    });
    return true;
}

void Texture::DecodeElsewhere(const std::string& file, const DeviceMaker& maker, bool throws) {
    // The turn is taken before the mutex. Waiting for it with the mutex held would make the
    // drawing thread wait for other pictures as well.
    const std::unique_lock turn = PictureDecoder::Turn();
    {
        const std::scoped_lock lock(mutex);
        // The file may have been dealt with while this thread waited for its turn.
        if (!baked.Awaits(file)) {
            baked.EndDecoding(file);
            return;
        }
    }
    // Made without holding the texture, which the drawing thread meanwhile sees as still coming.
    PictureDecoder::Decoded decoded = PictureDecoder::Decode(file, maker.maker.get());
    const std::scoped_lock lock(mutex);
    // On may have decoded the file here in the meantime. The copy just made is then surplus and is
    // handed over to the departing textures.
    if (!baked.EndDecoding(file)) {
        DepartingTextures::Add(maker.departing, std::move(decoded.made));
        return;
    }
    // Thrown before anything is stored. Without throwing, the error goes to the baked picture
    // along with the result, to be reported on drawing.
    if (!decoded.error.empty() && throws) {
        throw DataError(decoded.error);
    }
    if (decoded.made) {
        uploaded.Set(std::move(decoded.made), maker.departing);
    }
    rows.Start(std::move(decoded.pixels));
    baked.Decoded(std::move(decoded.error));
}

} // namespace engine
