#include "engine/render/gl/batch.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <cstddef>

namespace kelp::gl {
namespace {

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

std::array<std::uint8_t, 4> premultipliedBytes(Color color) {
    const auto toByte = [&](float channel) { return std::uint8_t(clamp01(channel) * clamp01(color.a) * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(1)};
}

} // namespace

void Batch::clear() {
    vertices_.clear();
    calls_.clear();
}

void Batch::add(const State& state, const Polygon& polygon, Color color, const Transform& toMaskUv) {
    if (polygon.isEmpty())
        return;
    if (calls_.empty() || calls_.back().state != state)
        calls_.push_back({state});
    const std::array<std::uint8_t, 4> bytes = premultipliedBytes(color);
    const std::span<const Polygon::Corner> corners = polygon.corners();
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Polygon::Corner& corner : {corners[0], corners[i - 1], corners[i]})
            vertices_.push_back({corner.position, corner.uv, toMaskUv.apply(corner.position), bytes});
        calls_.back().vertexCount += 3;
    }
}

void Batch::draw(int width, int height, Color background) {
    glViewport(0, 0, width, height);
    glDisable(GL_DITHER);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    bindVertices();

    const Program* current = nullptr;
    int first = 0;
    for (const auto& [state, vertexCount] : calls_) {
        if (const Program& program = programFor(state); &program != current) {
            current = &program;
            glUseProgram(program.object.name());
            glUniform2f(program.pixelSize, 2.0f / float(width), 2.0f / float(height));
        }
        if (state.maskTexture) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, state.maskTexture);
            glActiveTexture(GL_TEXTURE0);
        }
        if (state.texture)
            glBindTexture(GL_TEXTURE_2D, state.texture);
        (state.blends ? glEnable : glDisable)(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, first, vertexCount);
        first += vertexCount;
    }
}

void Batch::bindVertices() {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    const auto describe = [](GLuint location, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 2, GL_FLOAT, offsetof(Vertex, maskUv));
    describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

const Batch::Program& Batch::programFor(const State& state) {
    const bool isMasked = state.maskTexture != 0;
    Program& program = programs_[{state.shading, isMasked}];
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
