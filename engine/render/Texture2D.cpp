/*
 * Holds a texture whose GL side is made on first use. Pixels, patches and filter settings wait in
 * memory until bind, which needs a current GL context, sends what is waiting and leaves the
 * texture bound. Two counters shared by all textures track how many exist and how many bytes of
 * whole images still wait.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/base/FreePages.h"
#include "engine/render/gl/GlContext.h"

namespace {
int liveCount = 0;
size_t waitingBytes = 0;
// A 512 by 512 texture at four bytes a pixel just reaches this: 512 * 512 * 4 = 1048576.
constexpr size_t kTrimBytes = size_t{1} << 20;
constexpr int kClearBandPixels = 64 * 1024;

size_t bytesOf(const Image& image) {
    return static_cast<size_t>(image.getWidth()) * image.getHeight() * Image::kBytesPerPixel;
}
}  // namespace

Texture2D* Texture2D::create(Image image) {
    if (image.isEmpty()) return nullptr;
    Texture2D* texture = createBlank(image.getWidth(), image.getHeight());
    texture->opaque = image.isOpaque();
    // Counted before the image is moved away; _upload or the destructor takes the same amount off
    // again.
    waitingBytes += bytesOf(image);
    texture->pendingImage = std::move(image);
    // With graphics the pixels go at once: held until the first draw, a screen's sheets would lie in memory twice.
    if (GlContext::current()) texture->bind();
    return texture;
}

Texture2D* Texture2D::createBlank(int pixelsWide, int pixelsHigh) {
    return makeRef<Texture2D>(pixelsWide, pixelsHigh);
}

int Texture2D::getLiveCount() {
    return liveCount;
}

size_t Texture2D::getWaitingBytes() {
    return waitingBytes;
}

Texture2D::Texture2D(int pixelsWide, int pixelsHigh) : pixelsWide(pixelsWide), pixelsHigh(pixelsHigh) {
    ++liveCount;
}

Texture2D::~Texture2D() {
    --liveCount;
    waitingBytes -= bytesOf(pendingImage);
}

void Texture2D::patch(int x, int y, Image image) {
    // One patch with transparency clears this and no later patch restores it, so sprites blend the
    // texture from then on.
    opaque = opaque && image.isOpaque();
    pendingPatches.push_back({x, y, std::move(image)});
}

unsigned Texture2D::bind() {
    if (glTexture) {
        glBindTexture(GL_TEXTURE_2D, glTexture.getName());
    } else {
        _upload();
    }
    // Patches follow the base pixels in the order they were added, so a later one wins where they
    // overlap. The exchange empties the list, so none is sent twice.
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
    glTexture = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, glTexture.getName());
    if (pendingImage.isEmpty()) {
        _uploadCleared();
    } else {
        const Image image = std::exchange(pendingImage, {});
        waitingBytes -= bytesOf(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.getRow(0));
    }
    // The allocator would otherwise keep a sheet's megabytes for itself, now that the driver has its own copy.
    if (static_cast<size_t>(pixelsWide) * pixelsHigh * Image::kBytesPerPixel >= kTrimBytes) giveFreePagesBack();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A new GL texture starts with a filter that expects mipmaps, and none are made here; this
    // flag has bind set the filters straight after.
    filterChanged = true;
}

void Texture2D::_uploadCleared() {
    // GL leaves a texture given no pixels undefined; it is cleared a band at a time, not from a picture of its size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide, pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A width of 1024 gives 65536 / 1024 = 64 rows a band, so a height of 100 takes bands of 64
    // and 36. The clamp keeps at least one row for very wide textures.
    const int bandRows = std::clamp(kClearBandPixels / std::max(pixelsWide, 1), 1, std::max(pixelsHigh, 1));
    const Image clear(pixelsWide, bandRows);
    for (int y = 0; y < pixelsHigh; y += bandRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, pixelsWide, std::min(bandRows, pixelsHigh - y), GL_RGBA,
                        GL_UNSIGNED_BYTE, clear.getRow(0));
    }
}
