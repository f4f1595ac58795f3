/*
 * Holds discarded textures, each stamped with a frame count, until they are old enough to destroy.
 * Add appends under the mutex, so the stamps never decrease and Ripe can count from the front.
 * FreeSome advances the count, takes ripe textures under the same mutex, and destroys them or
 * passes them to a job after releasing it.
 */
#include "engine/render/departing_textures.h"

#include "engine/application.h"
#include "engine/core/jobs.h"

#include <algorithm>
#include <span>

namespace engine {

void DepartingTextures::Add(const std::weak_ptr<DepartingTextures>& list, std::unique_ptr<DeviceTexture> texture) {
    if (!texture) {
        return;
    }
    if (const std::shared_ptr<DepartingTextures> departing = list.lock()) {
        const std::scoped_lock lock(departing->mutex);
        departing->textures.emplace_back(departing->frame, std::move(texture));
    }
}

void DepartingTextures::FreeSome(const std::shared_ptr<TextureMaker>& maker) {
    // Declared outside the locked scope, so that without a maker the textures are destroyed after
    // the mutex is released and Add on other threads need not wait for it.
    std::vector<std::unique_ptr<DeviceTexture>> freed;
    {
        const std::scoped_lock lock(mutex);
        ++frame;
        const std::size_t ripe = Ripe();
        if (ripe == 0) {
            return;
        }
        // Without a maker, 40 ripe textures give 5 this frame, and 5 give 1.
        freed = Take(maker ? ripe : std::min(ripe, std::max<std::size_t>(1, ripe / SHARE_A_FRAME)));
    }
    if (maker) {
        for (const std::unique_ptr<DeviceTexture>& texture : freed) {
            texture->LetGo();
        }
        // The job holds the list weakly, so it does not keep it alive; Add copes with a list that
        // has gone.
        Jobs().Run(&App(), [maker, list = weak_from_this(),
                            textures = std::make_shared<decltype(freed)>(std::move(freed))](std::stop_token) {
            maker->Destroy(*textures);
            // Its device is going: they go back to the drawing thread, which is soon to go too.
            for (std::unique_ptr<DeviceTexture>& texture : *textures) {
                Add(list, std::move(texture));
            }
        });
    }
}

std::size_t DepartingTextures::Ripe() const {
    // A texture stamped 5 stays when the count becomes 6 and is ripe when it becomes 7.
    return static_cast<std::size_t>(
        std::ranges::find_if(textures, [&](const auto& texture) { return texture.first + 1 >= frame; }) -
        textures.begin());
}

std::vector<std::unique_ptr<DeviceTexture>> DepartingTextures::Take(std::size_t count) {
    std::vector<std::unique_ptr<DeviceTexture>> taken;
    taken.reserve(count);
    for (auto& texture : std::span(textures).first(count)) {
        taken.push_back(std::move(texture.second));
    }
    textures.erase(textures.begin(), textures.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
}

} // namespace engine
