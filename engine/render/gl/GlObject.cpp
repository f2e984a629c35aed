/*
 * Makes GL objects in the current context and defers their deletion. A dropped object leaves its
 * kind and name in its context's bin, which the context empties before it draws. The object holds
 * the bin weakly, so nothing is left behind once the context has gone.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES2/gl2.h>

#include "engine/render/gl/GlContext.h"

GlObject::GlObject(Kind kind) : kind(kind), bin(GlContext::current()->getBin()) {
    switch (kind) {
        case Kind::Texture:
            glGenTextures(1, &name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Kind::Buffer:
            glGenBuffers(1, &name);
            break;
        case Kind::Program:
            name = glCreateProgram();
            break;
    }
}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    _drop();
    kind = other.kind;
    name = other.name;
    // Moving the weak pointer empties the other object's, so its destructor will not drop the same
    // name again.
    bin = std::move(other.bin);
    return *this;
}

GlObject::~GlObject() {
    _drop();
}

void GlObject::empty(Bin& bin) {
    for (const auto& [kind, name] : bin) {
        switch (kind) {
            case Kind::Texture:
                glDeleteTextures(1, &name);
                break;
            case Kind::Framebuffer:
                glDeleteFramebuffers(1, &name);
                break;
            case Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &name);
                break;
            case Kind::Buffer:
                glDeleteBuffers(1, &name);
                break;
            case Kind::Program:
                glDeleteProgram(name);
                break;
        }
    }
    bin.clear();
}

void GlObject::_drop() {
    // The lock fails for an object that was default-made or moved from, or whose context has gone.
    if (const auto liveBin = bin.lock()) liveBin->push_back({kind, name});
}
