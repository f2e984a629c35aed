#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <utility>

namespace {
int liveCount = 0;
}

Texture2D* Texture2D::create(Image image) {
    if (image.isEmpty()) return nullptr;
    Texture2D* texture = createBlank(image.getWidth(), image.getHeight());
    texture->opaque = image.isOpaque();
    texture->pendingImage = std::move(image);
    return texture;
}

Texture2D* Texture2D::createBlank(int pixelsWide, int pixelsHigh) {
    return makeRef<Texture2D>(pixelsWide, pixelsHigh);
}

int Texture2D::getLiveCount() {
    return liveCount;
}

Texture2D::Texture2D(int pixelsWide, int pixelsHigh) : pixelsWide(pixelsWide), pixelsHigh(pixelsHigh) {
    ++liveCount;
}

Texture2D::~Texture2D() {
    --liveCount;
}

void Texture2D::patch(int x, int y, Image image) {
    opaque = opaque && image.isOpaque();
    pendingPatches.push_back({x, y, std::move(image)});
}

unsigned Texture2D::bind() {
    if (glTexture) {
        glBindTexture(GL_TEXTURE_2D, glTexture.getName());
    } else {
        _upload();
    }
    for (const Patch& patch : std::exchange(pendingPatches, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.image.getWidth(), patch.image.getHeight(), GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.image.getRow(0));
    }
    if (std::exchange(filterChanged, false)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    }
    return glTexture.getName();
}

void Texture2D::_setSmooth(bool on) {
    smooth = on;
    filterChanged = true;
}

void Texture2D::_upload() {
    const Image image = pendingImage.isEmpty() ? Image(pixelsWide, pixelsHigh) : std::exchange(pendingImage, {});
    glTexture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, glTexture.getName());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.getRow(0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    filterChanged = true;
}
