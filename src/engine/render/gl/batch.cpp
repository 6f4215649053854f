/*
 * Sorts a picture's polygons into few draw calls that share one vertex buffer. Adding a polygon
 * splits it into triangles that remember the index of their call, and a coarse grid with the last
 * call of each cell tells how early it may be drawn without slipping beneath what it should cover.
 * Drawing places the vertices call by call and issues the calls in order. The sequence is begin,
 * adds, draw, and the counts stay readable until the next begin.
 */
#include "engine/render/gl/batch.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kelp::gl {
namespace {

constexpr int gridSide = 128;

// With `pixelSize` at 2 over the picture's size, pixel 0 lands on -1 and, in a picture 1280 wide,
// pixel 1280 on 1280 * 2 / 1280 - 1 = 1.
constexpr const char* vertexShader = R"(
attribute vec2 aPosition, aUv, aMaskUv;
attribute vec4 aColor;
uniform vec2 pixelSize;
varying vec2 uv, maskUv;
varying vec4 color;
void main() {
    uv = aUv;
    maskUv = aMaskUv;
    color = aColor;
    gl_Position = vec4(aPosition * pixelSize - 1.0, 0.0, 1.0);
})";

// Textures and colours are premultiplied.
constexpr const char* fragmentShader = R"(
precision highp float;
uniform sampler2D picture, mask;
varying vec2 uv, maskUv;
varying vec4 color;
vec4 grey(vec4 texel) {{ return vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a); }}
void main() {{ gl_FragColor = color{}{}; }})";

const char* factorOf(Shading shading) {
    switch (shading) {
    case Shading::Flat: return "";
    case Shading::Textured: return " * texture2D(picture, uv)";
    case Shading::Grey: return " * grey(texture2D(picture, uv))";
    case Shading::Silhouette: return " * texture2D(picture, uv).a";
    }
    return "";
}

// Scales by alpha before rounding: a red of 1 at an alpha of 0.5 gives 1 * 0.5 * 255 = 127.5,
// rounded to 128. `toByte(1)` yields the alpha itself by the same path.
std::array<std::uint8_t, 4> premultipliedBytes(Color color) {
    const auto toByte = [&](float channel) {
        return static_cast<std::uint8_t>(std::lround(clamp01(channel) * clamp01(color.a) * 255));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(1)};
}

} // namespace

void Batch::begin(int width, int height) {
    width_ = width;
    height_ = height;
    lastCalls_.assign(std::size_t{gridSide} * gridSide, 0);
    texturedPixels_ = 0;
    triangles_.clear();
    calls_.clear();
}

void Batch::add(const Polygon& polygon, const Paint& paint) {
    if (polygon.isEmpty())
        return;
    if (paint.state.texture)
        texturedPixels_ += polygon.area();
    const std::size_t call = callFor(paint.state, polygon.bounds());
    const std::array<std::uint8_t, 4> color = premultipliedBytes(paint.color);
    const auto vertexAt = [&](Vec2 at) { return Vertex{at, paint.toUv.apply(at), paint.toMaskUv.apply(at), color}; };
    const std::span<const Vec2> corners = polygon.corners();
    // A fan around the first corner, which is right only because polygons are convex: four corners
    // give the triangles 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        triangles_.push_back({call, {vertexAt(corners[0]), vertexAt(corners[i - 1]), vertexAt(corners[i])}});
        calls_[call].vertexCount += 3;
    }
}

// The earliest call of that state that comes before nothing under the bounds; a new one if there is none.
std::size_t Batch::callFor(const State& state, const Rect& bounds) {
    // Clamped, so that a polygon reaching past the picture still gets a cell. In a width of 1280,
    // pixel 640 falls in cell 640 * 128 / 1280 = 64.
    const auto cellOf = [](float pixel, int length) {
        return int(std::clamp(pixel * gridSide / float(length), 0.0f, gridSide - 1.0f));
    };
    const int left = cellOf(bounds.left(), width_), right = cellOf(bounds.right(), width_);
    const int bottom = cellOf(bounds.bottom(), height_), top = cellOf(bounds.top(), height_);
    const auto cellsOf = [&](int row) {
        return std::span(lastCalls_).subspan(row * gridSide + left, right - left + 1);
    };

    // A call older than the newest one under the bounds cannot be joined, or the polygon would be
    // drawn beneath that one. The newest itself can be, since its triangles keep the order in
    // which they were added. With 1 and 3 in the cells, the search begins at call 3.
    std::uint32_t call = 0;
    for (int row = bottom; row <= top; ++row)
        for (const std::uint32_t last : cellsOf(row))
            call = std::max(call, last);
    while (call < calls_.size() && calls_[call].state != state)
        ++call;
    if (call == calls_.size())
        calls_.push_back({state});
    // `call` is at least as high as every value it replaces, so cells never go backwards.
    for (int row = bottom; row <= top; ++row)
        std::ranges::fill(cellsOf(row), call);
    return call;
}

void Batch::draw(Color background) {
    glViewport(0, 0, width_, height_);
    glDisable(GL_DITHER);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The first picture goes out without waiting for this.
    if (++pictures_ == 2)
        prepareEveryProgram();
    // Comes after the preparation, which fills the same buffer with its own vertices.
    bindVertices();

    const Program* current = nullptr;
    int first = 0;
    for (const Call& call : calls_) {
        const State& state = call.state;
        // Comparing addresses works because a map never moves its entries, even when programFor
        // adds one.
        if (const Program& program = programFor(state); &program != current) {
            current = &program;
            glUseProgram(program.object.name());
            glUniform2f(program.pixelSize, 2.0f / float(width_), 2.0f / float(height_));
        }
        // Unit 0 is made active again, as the picture's texture below is bound to whichever unit
        // is active.
        if (state.maskTexture) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, state.maskTexture);
            glActiveTexture(GL_TEXTURE0);
        }
        if (state.texture)
            glBindTexture(GL_TEXTURE_2D, state.texture);
        glDrawArrays(GL_TRIANGLES, first, call.vertexCount);
        first += call.vertexCount;
    }
}

void Batch::bindVertices() {
    // A counting sort by call: each call starts after the vertices of those before it, so calls of
    // 6, 3 and 9 vertices start at 0, 6 and 9. Triangles are visited in the order of adding and so
    // keep it within their call.
    for (int first = 0; Call & call : calls_)
        call.next = std::exchange(first, first + call.vertexCount);
    vertices_.resize(3 * triangles_.size());
    for (const Triangle& triangle : triangles_)
        for (const Vertex& vertex : triangle.vertices)
            vertices_[calls_[triangle.call].next++] = vertex;

    uploadVertices(vertices_);
}

void Batch::uploadVertices(std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // The locations 0 to 3 follow the attribute list in programFor. Bytes are normalised, so that
    // 255 arrives in the shader as 1.
    const auto describe = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 2, GL_FLOAT, offsetof(Vertex, maskUv));
    describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// Software GL compiles a program for the state of its first draw, which took over 10 ms from whatever screen first
// showed a mask or a grey picture. So the second picture draws a triangle of no size with each program. The stand-in
// texture is, like the pages, not a power of two wide, since that is part of the state.
void Batch::prepareEveryProgram() {
    const std::array<std::uint8_t, 3 * 3 * 4> clear{};
    const Object standIn = makeTexture(3, 3, clear.data());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, standIn.name());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, standIn.name());
    uploadVertices(std::array<Vertex, 3>{});
    for (const Shading shading : {Shading::Flat, Shading::Textured, Shading::Grey, Shading::Silhouette}) {
        for (const unsigned mask : {0u, standIn.name()}) {
            glUseProgram(programFor({shading, standIn.name(), mask}).object.name());
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
}

const Batch::Program& Batch::programFor(const State& state) {
    const bool isMasked = state.maskTexture != 0;
    Program& program = programs_[{state.shading, isMasked}];
    // Built on first use and then kept. The `picture` sampler stays at its initial unit 0, while
    // `mask` must be pointed at unit 1, which GL does only for the program in use.
    if (!program.object.name()) {
        const char* maskFactor = isMasked ? " * texture2D(mask, maskUv).a" : "";
        program.object = makeProgram(vertexShader, fmt::format(fragmentShader, factorOf(state.shading), maskFactor),
                                     {"aPosition", "aUv", "aMaskUv", "aColor"});
        program.pixelSize = glGetUniformLocation(program.object.name(), "pixelSize");
        glUseProgram(program.object.name());
        glUniform1i(glGetUniformLocation(program.object.name(), "mask"), 1);
    }
    return program;
}

} // namespace kelp::gl
