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
    Object(unsigned name, Deleter deleter) : id_(name), deleter_(deleter) {}
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
    Object& operator=(Object other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~Object() {
        if (id_)
            deleter_(id_);
    }

    unsigned name() const { return id_; }

private:
    unsigned id_ = 0;
    Deleter deleter_ = nullptr;
};

// Smoothly filtered and clamped at its edges. Without `pixels` its content is undefined.
Object makeTexture(int width, int height, const std::uint8_t* pixels = nullptr);
void upload(const Object& texture, int x, int y, const Bitmap& bitmap);

Object makeBuffer();
// Leaves the new framebuffer bound.
Object makeFramebuffer(const Object& texture);
// The attributes get the locations 0, 1 and so on. Throws if GL refuses the program.
Object makeProgram(const std::string& vertexShader, const std::string& fragmentShader,
                   std::initializer_list<const char*> attributes);

} // namespace kelp::gl
