/*
 * Feeds hand-made draw lists to a batcher and inspects the frame that comes out. A list is
 * restarted for a screen size, quads are added in drawing order, and Build turns them into one
 * vertex array plus batches that each own a run of it. The tests compare those runs with the
 * triangles the list recorded, and so pin down three things: when a shape is cut or dropped, when
 * neighbours merge, and which differences of surface force a new batch.
 */
#include "engine/render/batcher.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Vec2i SCREEN{270, 480};

// Each case records one translucent quad, sometimes with an opaque one over it, and looks at what
// the first batch holds. An untouched shape must come out vertex for vertex as recorded; a cut one
// must differ and stay inside `within`. For example, the quad that spans x from -20 to 40 may keep
// just 0 to 40.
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
        // Half alpha keeps the tested quad out of an opaque batch, which is how it is told from
        // the cover further down.
        list.AddQuad({.clip = test.clip}, Mat4(1), test.rect, {{}, {1, 1}}, {1, 1, 1, 0.5f});
        if (test.cover) {
            list.AddQuad({}, Mat4(1), *test.cover, {{}, {1, 1}}, Color());
        }
        const std::span<const Vertex> recorded = list.TrianglesOf(list.Shapes().front());
        Batcher batcher;
        const Frame& frame = batcher.Build(list);

        ASSERT_FALSE(frame.batches.empty());
        const Batch& first = frame.batches.front();
        // An opaque first batch can only be the cover, so nothing of the tested quad was left and
        // the span is empty. Otherwise the quad's triangles are at the front of the vertices.
        const std::span<const Vertex> drawn =
            first.isOpaque ? std::span<const Vertex>() : std::span(frame.vertices).first(first.vertexCount);
        if (test.within.IsEmpty()) {
            EXPECT_TRUE(drawn.empty());
            // The checks below need vertices, and a shape that is wholly hidden has none.
            continue;
        }
        EXPECT_EQ(std::ranges::equal(drawn, recorded), test.isUnchanged);
        ASSERT_FALSE(drawn.empty());
        for (const Vertex& vertex : drawn) {
            EXPECT_TRUE(test.within.Contains(vertex.position)) << vertex.position.x << ", " << vertex.position.y;
        }
    }
}

// Shapes 0 to 3 share a texture and become one batch although shape 2 is clipped and the tints and
// regions differ. Shape 4 changes the texture, and shape 5 returns to the first one but may not
// join batch 0, since that would move it ahead of shape 4.
TEST(Batcher, JoinsNeighboursThatShareASurfaceAndKeepsTheListsOrder) {
    const auto firstTexture = Texture::Create({4, 4});
    const auto secondTexture = Texture::Create({4, 4});
    Texture* const first = firstTexture.get();
    Texture* const second = secondTexture.get();
    DrawList list;
    list.Restart(SCREEN, {});
    const auto add = [&](Texture* texture, Rect rect, std::optional<Rect> clip = {}, Rect region = {{}, {1, 1}},
                         Color color = {1, 1, 1, 0.5f}) {
        list.AddQuad({.texture = texture, .clip = clip}, Mat4(1), rect, region, color);
    };
    add(first, {{10, 10}, {20, 20}}, {}, {{}, {1, 1}}, Color());
    add(first, {{40, 10}, {20, 20}}, {}, {{}, {4, 4}});
    add(first, {{70, 10}, {20, 20}}, Rect{{75, 0}, {100, 100}}, {{}, {1, 1}}, Color());
    add(first, {{100, 10}, {20, 20}}, {}, {{}, {1, 1}}, Color());
    add(second, {{130, 10}, {20, 20}});
    add(first, {{160, 10}, {20, 20}});

    Batcher batcher;
    const Frame& frame = batcher.Build(list);
    ASSERT_EQ(frame.batches.size(), 3);
    EXPECT_EQ(frame.batches[0].surface.texture, first);
    EXPECT_EQ(frame.batches[1].surface.texture, second);
    EXPECT_EQ(frame.batches[2].surface.texture, first);
    // The batches must tile the vertex array in order, with no gap or overlap, and end exactly
    // where it ends.
    std::size_t next = 0;
    for (const Batch& batch : frame.batches) {
        EXPECT_EQ(batch.firstVertex, next);
        next += batch.vertexCount;
    }
    EXPECT_EQ(next, frame.vertices.size());
    // The most texture that any one of its shapes puts on a pixel, that of the second, and the second's tint.
    EXPECT_FLOAT_EQ(frame.batches[0].texturePerPixel, 16.0f / 400);
    // One tinted shape is enough to mark the batch: shapes 0, 2 and 3 have the default colour.
    EXPECT_TRUE(frame.batches[0].isTinted);

    // Whole shapes go over as they are, in order, around the clipped one.
    const std::span<const DrawList::Shape> shapes = list.Shapes();
    // Compares the recorded triangles of one shape with the frame's vertices starting at `at`.
    const auto expectSame = [&](std::size_t shape, std::size_t at) {
        const std::span<const Vertex> recorded = list.TrianglesOf(shapes[shape]);
        EXPECT_TRUE(std::ranges::equal(std::span(frame.vertices).subspan(at, recorded.size()), recorded)) << shape;
    };
    expectSame(0, 0);
    // A whole quad is two triangles, so six vertices: shape 1 starts at 6 and the clipped shape 2
    // at 12.
    expectSame(1, 6);
    // How many vertices the clipped shape takes depends on how it is cut, so shape 3 is found by
    // counting six back from the end of the batch.
    const std::size_t afterClipped = frame.batches[0].vertexCount - 6;
    expectSame(3, afterClipped);
    expectSame(4, frame.batches[1].firstVertex);
    expectSame(5, frame.batches[2].firstVertex);
    // What lies between shapes 1 and 3 is the clipped quad, which began at x = 70 and must now
    // begin no earlier than its clip, at 75.
    for (std::size_t vertex = 12; vertex < afterClipped; ++vertex) {
        EXPECT_GE(frame.vertices[vertex].position.x, 75);
    }
}

// Each case adds two quads that are equal in paint but for the one difference under test, and
// counts the batches. A cut-out flag splits them with or without a mask. A changed texture splits
// them just when they are blurred; plain quads still share a batch.
TEST(Batcher, KeepsApartNeighboursThatACutOutOrTheRevisionOfABlurTellsApart) {
    struct Case {
        const char* name;
        bool isSecondCutOut;
        bool isBlurred;
        /// The texture changes between the two, as a glyph page does when a frame adds a glyph.
        bool isRevised;
        bool isMasked;
        std::size_t batches;
    };
    const Case cases[] = {
        {"one surface", false, false, false, false, 1},
        {"the second cut out", true, false, false, false, 2},
        {"under a mask", false, false, false, true, 1},
        {"the second cut out, under a mask", true, false, false, true, 2},
        {"plain, with the texture changed between", false, false, true, false, 1},
        {"one blur", false, true, false, false, 1},
        {"blurs of the texture as it was and as it is", false, true, true, false, 2},
    };
    // Both quads point to the same material and the same mask, so neither can be what separates
    // them.
    Material blur;
    blur.shading = Shading::Blur;
    blur.SetFloat("_BlurAmount", 1);
    Mask mask;
    mask.Require({{{{0, 0}, {200, 200}}}, Mask::Side::Inside});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto texture = Texture::Create({2, 2});
        const Paint paint{.texture = texture.get(),
                          .material = test.isBlurred ? &blur : nullptr,
                          .mask = test.isMasked ? &mask : nullptr};
        Paint second = paint;
        second.isCutOut = test.isSecondCutOut;
        DrawList list;
        list.Restart(SCREEN, {});
        list.AddQuad(paint, Mat4(1), {{10, 10}, {20, 20}}, {{}, {1, 1}}, {1, 1, 1, 0.5f});
        if (test.isRevised) {
            // Writing pixels between the two calls gives the texture a new revision, so that the
            // quads are recorded at different ones.
            texture->SetPixels({}, {1, 1}, std::array<std::uint8_t, 4>{255, 255, 255, 255});
        }
        list.AddQuad(second, Mat4(1), {{40, 10}, {20, 20}}, {{}, {1, 1}}, {1, 1, 1, 0.5f});

        Batcher batcher;
        const Frame& frame = batcher.Build(list);
        EXPECT_EQ(frame.batches.size(), test.batches);
        EXPECT_EQ(frame.batches.back().surface.isCutOut, test.isSecondCutOut);
        // The last batch must carry the current revision even where the plain quads were joined
        // across the change.
        EXPECT_EQ(frame.batches.back().surface.textureRevision, texture->Revision());
    }
}

} // namespace
} // namespace engine
