#pragma once

#include "engine/assets/bitmap.h"

#include <string>
#include <utility>

namespace kelp::gl {

// Owns one GL object, and so must die before the context does.
class Object {
public:
    using Deleter = void (*)(unsigned name);

    Object() = default;
    Object(unsigned name, Deleter deleter) : id(name), deleter(deleter) {}
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)), deleter(other.deleter) {}
    Object& operator=(Object other) noexcept {
        std::swap(id, other.id);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~Object() {
        if (id)
            deleter(id);
    }

    unsigned name() const { return id; }

private:
    unsigned id = 0;
    Deleter deleter = nullptr;
};

// Smoothly filtered and clamped at its edges. Without `pixels` its content is undefined.
Object makeTexture(int width, int height, const std::uint8_t* pixels = nullptr);
void upload(const Object& texture, int x, int y, const Bitmap& bitmap);
int largestTextureSide();

Object makeBuffer();
// Leaves the new framebuffer bound.
Object makeFramebuffer(const Object& texture);
// The attributes get the locations 0, 1 and so on. Throws if GL refuses the program.
Object makeProgram(const std::string& vertexShader, const std::string& fragmentShader,
                   std::initializer_list<const char*> attributes);

} // namespace kelp::gl
