#pragma once

#include "engine/core/color.h"
#include "engine/render/gl/objects.h"
#include "engine/render/polygon.h"

#include <map>

namespace kelp::gl {

enum class Shading { Flat, Textured, Grey, Silhouette };

// Gathers a whole picture's polygons and draws them with as few calls as their order allows. GL sees none of them
// before draw(), so textures may be filled meanwhile without stalling it.
class Batch {
public:
    // What neighbouring polygons must have in common to share a call.
    struct State {
        Shading shading = Shading::Textured;
        unsigned texture = 0;
        unsigned maskTexture = 0;
        bool blends = true;

        bool operator==(const State&) const = default;
    };

    void clear();
    // Positions are pixels from the lower left. `toMaskUv` maps them into the mask's texture.
    void add(const State& state, const Polygon& polygon, Color color, const Transform& toMaskUv = {});
    // Into the bound framebuffer.
    void draw(int width, int height, Color background);

    int callCount() const { return int(calls_.size()); }

private:
    struct Vertex {
        Vec2 position, uv, maskUv;
        std::array<std::uint8_t, 4> color;
    };
    struct Call {
        State state;
        int vertexCount = 0;
    };
    struct Program {
        Object object;
        int pixelSize = 0;
    };

    const Program& programFor(const State& state);
    void bindVertices();

    std::vector<Vertex> vertices_;
    std::vector<Call> calls_;
    std::map<std::pair<Shading, bool>, Program> programs_;
    Object buffer_ = makeBuffer();
};

} // namespace kelp::gl
