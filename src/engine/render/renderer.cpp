#include "engine/render/renderer.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/roster.h"
#include "engine/render/camera.h"
#include "engine/render/departing_textures.h"
#include "engine/render/drawable.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/texture.h"

namespace engine {

const DrawList& Renderer::Record() {
    Gather();
    if (RecordFromCover()) {
        return recorded;
    }
    cover.reset();
    Restart();
    RecordPasses(0, 0);
    return recorded;
}

void Renderer::Restart() {
    recorded.Restart(Device().screenSize, cameras.empty() ? Color{0, 0, 0, 1} : cameras.front()->background);
}

bool Renderer::RecordFromCover() {
    // What a cover hides is dropped as soon as the cover is recorded, and a cover hides whatever came before it, so
    // while the same one hides the screen, recording from it gives the same list as recording everything. That
    // spares a screen over which a popup or an advert lies walking the whole scene under it in every frame.
    if (!cover) {
        return false;
    }
    const auto pass = cover->camera ? std::ranges::find(cameras, cover->camera) : cameras.end();
    const auto entry = std::ranges::find(drawables, cover->drawable, &Entry::drawable);
    if ((cover->camera && pass == cameras.end()) || entry == drawables.end() ||
        !entry->drawable->IsDrawnBy(cover->camera)) {
        return false;
    }
    Restart();
    const Mat4 worldToScreen = cover->camera ? cover->camera->WorldToScreenMatrix() : Mat4(1);
    if (!RecordOne(cover->camera, worldToScreen, *entry->drawable)) {
        return false;
    }
    RecordPasses(static_cast<std::size_t>(pass - cameras.begin()),
                 static_cast<std::size_t>(entry - drawables.begin()) + 1);
    return true;
}

void Renderer::Draw(GraphicsDevice& device, bool isWhole) {
    // Leaving a picture out can bring to light others that the device lacks, which are sent or left out in turn.
    lacking.clear();
    const std::shared_ptr<TextureMaker> maker = device.MakerElsewhere();
    PictureDecoder::SetRunDevice(device, maker);
    device.Departing()->FreeSome(maker);
    Record();
    std::size_t budget = UPLOAD_BYTES_PER_FRAME;
    // The run's first frame has nothing on the screen to keep moving meanwhile, so it waits for all it shows.
    isWhole = isWhole || framesDrawn == 0;
    if (isWhole) {
        SendAllPictures(device);
    }
    while (!isWhole && SendPictures(device, budget)) {
        recorded.LeaveOut(&lacking);
        Record();
        recorded.LeaveOut(nullptr);
    }
    if (recorded == shown) {
        return;
    }
    const Frame& frame = batcher.Build(recorded);
    device.Show(frame);
    batchCount = frame.batches.size();
    ++framesDrawn;
    // The next frame records afresh in any case, into the memory of the list that goes out of use here.
    std::swap(shown, recorded);
}

void Renderer::Gather() {
    cameras.clear();
    PerRun<Roster<Camera>>().ForEach([this](const Camera& camera) {
        cameras.insert(std::ranges::upper_bound(cameras, camera.depth, {}, &Camera::depth), &camera);
    });

    drawables.clear();
    PerRun<Roster<Drawable>>().ForEach([this](Drawable& drawable) {
        drawables.push_back({drawable.sortingLayer, drawable.sortingOrder, drawables.size(), &drawable});
    });
    if (!std::ranges::is_sorted(drawables)) {
        std::ranges::sort(drawables);
    }
}

void Renderer::RecordPasses(std::size_t pass, std::size_t first) {
    for (; pass <= cameras.size(); ++pass, first = 0) {
        RecordPass(pass < cameras.size() ? cameras[pass] : nullptr, first);
    }
}

void Renderer::RecordPass(const Camera* camera, std::size_t first) {
    const Mat4 worldToScreen = camera ? camera->WorldToScreenMatrix() : Mat4(1);
    for (const Entry& entry : std::span(drawables).subspan(first)) {
        if (entry.drawable->IsDrawnBy(camera)) {
            RecordOne(camera, worldToScreen, *entry.drawable);
        }
    }
}

bool Renderer::RecordOne(const Camera* camera, const Mat4& worldToScreen, Drawable& drawable) {
    const std::size_t coveredBefore = recorded.TimesCovered();
    Contain(&drawable, [&] { drawable.Draw(recorded, worldToScreen); });
    if (recorded.TimesCovered() == coveredBefore) {
        return false;
    }
    cover = Cover{camera, &drawable};
    return true;
}

bool Renderer::SendPictures(GraphicsDevice& device, std::size_t& budget) {
    const std::size_t lackedBefore = lacking.size();
    // Neighbours mostly share a texture, and one found whole stays whole for the rest of the frame.
    const Texture* whole = nullptr;
    for (const DrawList::Shape& shape : recorded.Shapes()) {
        Texture* const texture = shape.surface.texture;
        if (!texture || texture == whole || std::ranges::find(lacking, texture) != lacking.end()) {
            continue;
        }
        if (texture->UploadSome(device, budget)) {
            whole = texture;
        } else {
            lacking.push_back(texture);
        }
    }
    return lacking.size() > lackedBefore;
}

void Renderer::SendAllPictures(GraphicsDevice& device) {
    for (const DrawList::Shape& shape : recorded.Shapes()) {
        if (shape.surface.texture) {
            shape.surface.texture->On(device);
        }
    }
}

Renderer& Rendering() {
    return PerRun<Renderer>();
}

} // namespace engine
