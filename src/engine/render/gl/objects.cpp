/*
 * Makes GL textures, buffers, framebuffers and programs, and hands each back as an Object that
 * deletes it. Making or filling a texture leaves it bound to the active unit, and a new
 * framebuffer stays bound as well, so callers must expect the bindings to change. An incomplete
 * framebuffer or a program that does not link is thrown as an error, and its owner deletes it on
 * the way out.
 */
#include "engine/render/gl/objects.h"

#include "engine/core/error.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace kelp::gl {
namespace {

// The shader is deleted at the end of the scope, but GL keeps it for as long as the program has it
// attached. A failed compile shows up later, as a failed link in makeProgram.
void attachShader(const Object& program, GLenum kind, const std::string& source) {
    const Object shader(glCreateShader(kind), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program.name(), shader.name());
}

} // namespace

Object makeTexture(int width, int height, const std::uint8_t* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter wants mipmaps, and OpenGL ES 2 samples a texture whose sides
    // are not powers of two only when it is clamped; otherwise it would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return {name, [](GLuint texture) { glDeleteTextures(1, &texture); }};
}

void upload(const Object& texture, int x, int y, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.bytes.data());
}

Object makeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

Object makeFramebuffer(const Object& texture) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    Object framebuffer(name, [](GLuint old) { glDeleteFramebuffers(1, &old); });
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError("The graphics driver cannot draw into a texture of this size.");
    return framebuffer;
}

Object makeProgram(const std::string& vertexShader, const std::string& fragmentShader,
                   std::initializer_list<const char*> attributes) {
    Object program(glCreateProgram(), glDeleteProgram);
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    for (GLuint location = 0; const char* attribute : attributes)
        glBindAttribLocation(program.name(), location++, attribute);
    glLinkProgram(program.name());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[512] = "";
        glGetProgramInfoLog(program.name(), sizeof log, nullptr, log);
        throw FatalError(fmt::format("The graphics driver cannot compile the game's shaders ({}).", log));
    }
    return program;
}

} // namespace kelp::gl
