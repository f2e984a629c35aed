#pragma once

#include <memory>
#include <vector>

/// Owns one object of the GL context. Dropping it makes no GL call: the context deletes it before its next frame. So a
/// texture may die at any time, even after the window has.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, Program };

    struct Dropped {
        Kind kind;
        unsigned name;
    };
    using Bin = std::vector<Dropped>;

    GlObject() = default;
    /// Makes a new object in the current context.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept = default;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    /// False before the object is made, and after its context has gone.
    explicit operator bool() const { return !bin.expired(); }
    unsigned getName() const { return name; }

    /// Deletes the dropped objects. Their context must be current.
    static void empty(Bin& bin);

private:
    void _drop();

    Kind kind = Kind::Texture;
    unsigned name = 0;
    std::weak_ptr<Bin> bin;
};
