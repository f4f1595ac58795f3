#include "engine/render/batcher.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2i SCREEN{270, 480};

TEST(Batcher, PassesAShapeOnAsItIsOnlyWhenNothingCutsOrCoversIt) {
    struct Case {
        const char* name;
        Rect rect;
        std::optional<Rect> clip;
        /// An opaque shape drawn after it.
        std::optional<Rect> cover;
        /// Where what is left of it must lie; empty when nothing is.
        Rect within;
        bool isUnchanged;
    };
    const Rect screen{{}, SCREEN};
    const Case cases[] = {
        {"on the screen", {{10.25f, 20.5f}, {40, 30}}, {}, {}, screen, true},
        {"across the left edge", {{-20, 100}, {60, 30}}, {}, {}, {{0, 100}, {40, 30}}, false},
        {"beyond the top", {{100, 470}, {20, 30}}, {}, {}, {{100, 470}, {20, 10}}, false},
        {"clipped", {{10, 10}, {100, 100}}, Rect{{20, 30}, {40, 40}}, {}, {{20, 30}, {40, 40}}, false},
        {"covered", {{10, 10}, {50, 50}}, {}, Rect{{0, 0}, {270, 240}}, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        DrawList list;
        list.Restart(SCREEN, {});
        list.AddQuad({.clip = test.clip}, Mat4(1), test.rect, {{}, {1, 1}}, {1, 1, 1, 0.5f});
        if (test.cover) {
            list.AddQuad({}, Mat4(1), *test.cover, {{}, {1, 1}}, Color());
        }
        const std::span<const Vertex> recorded = list.TrianglesOf(list.Shapes().front());
        Batcher batcher;
        const Frame& frame = batcher.Build(list);

        ASSERT_FALSE(frame.batches.empty());
        const Batch& first = frame.batches.front();
        const std::span<const Vertex> drawn =
            first.isOpaque ? std::span<const Vertex>() : std::span(frame.vertices).first(first.vertexCount);
        if (test.within.IsEmpty()) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        EXPECT_EQ(std::ranges::equal(drawn, recorded), test.isUnchanged);
        ASSERT_FALSE(drawn.empty());
        for (const Vertex& vertex : drawn) {
            EXPECT_TRUE(test.within.Contains(vertex.position)) << vertex.position.x << ", " << vertex.position.y;
        }
    }
}

} // namespace
} // namespace engine
