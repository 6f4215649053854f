#pragma once

#include "engine/core/color.h"
#include "engine/render/gl/objects.h"
#include "engine/render/polygon.h"

#include <map>

namespace kelp::gl {

enum class Shading { Flat, Textured, Grey, Silhouette };

// Gathers a whole picture's polygons and draws them with few calls: a polygon joins an earlier call if nothing that was
// added since lies under it. GL sees none of them before draw(), so textures may be filled meanwhile without stalling
// it.
class Batch {
public:
    // What polygons must have in common to share a call.
    struct State {
        Shading shading = Shading::Textured;
        unsigned texture = 0;
        unsigned maskTexture = 0;

        bool operator==(const State&) const = default;
    };

    // How a polygon is filled. The transforms map pixels into the textures.
    struct Paint {
        State state;
        Color color;
        Transform toUv, toMaskUv;
    };

    // Starts a picture of that size.
    void begin(int width, int height);
    // In pixels from the lower left.
    void add(const Polygon& polygon, const Paint& paint);
    // Into the bound framebuffer.
    void draw(Color background);

    int callCount() const { return int(calls_.size()); }
    int texturedPixels() const { return int(texturedPixels_); }

private:
    struct Vertex {
        Vec2 position, uv, maskUv;
        std::array<std::uint8_t, 4> color;
    };
    struct Call {
        State state;
        int vertexCount = 0;
        // While the vertices are put in order: where its next one goes.
        int next = 0;
    };
    struct Triangle {
        std::size_t call;
        std::array<Vertex, 3> vertices;
    };
    struct Program {
        Object object;
        int pixelSize = 0;
    };

    std::size_t callFor(const State& state, const Rect& bounds);
    const Program& programFor(const State& state);
    void prepareEveryProgram();
    void bindVertices();
    void uploadVertices(std::span<const Vertex> vertices);

    int width_ = 1, height_ = 1;
    int pictures_ = 0;
    float texturedPixels_ = 0;
    // For each cell of a grid over the picture, the last call that draws there.
    std::vector<std::uint32_t> lastCalls_;
    std::vector<Triangle> triangles_;
    std::vector<Vertex> vertices_;
    std::vector<Call> calls_;
    std::map<std::pair<Shading, bool>, Program> programs_;
    Object buffer_ = makeBuffer();
};

} // namespace kelp::gl
