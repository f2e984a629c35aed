#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

/// A picture that quads are drawn from, always premultiplied. Texture coordinates run from (0, 0) at the top left to
/// (1, 1). The pixels go to the graphics card as soon as there is one, and are then let go; without one they wait
/// for the first draw, so a texture can be made and measured without graphics.
class Texture2D : public Ref {
public:
    static Texture2D* create(Image image);
    /// A transparent texture to be drawn into or patched.
    static Texture2D* createBlank(int pixelsWide, int pixelsHigh);
    /// How many textures exist, cached or not.
    static int getLiveCount();
    /// The bytes of pictures that textures hold, not yet given to the graphics card.
    static size_t getWaitingBytes();

    Texture2D(int pixelsWide, int pixelsHigh);
    ~Texture2D() override;

    int getPixelsWide() const { return pixelsWide; }
    int getPixelsHigh() const { return pixelsHigh; }
    Size getContentSizeInPixels() const { return Size(pixelsWide, pixelsHigh); }
    /// In design pixels.
    Size getContentSize() const { return Size(pixelsWide / scale, pixelsHigh / scale); }
    /// Texture pixels per design pixel.
    float getScale() const { return scale; }
    void setScale(float texturePixelsPerDesignPixel) { scale = texturePixelsPerDesignPixel; }
    bool isOpaque() const { return opaque; }

    /// Linear filtering, the default.
    void setAntiAliasTexParameters() { _setSmooth(true); }
    /// Nearest-pixel filtering.
    void setAliasTexParameters() { _setSmooth(false); }
    bool isAntiAliased() const { return smooth; }

    /// Replaces the pixels under `image`, whose top left corner goes to (x, y).
    void patch(int x, int y, Image image);

    /// For the renderer: makes this the current GL texture, uploading what has changed, and returns its GL name.
    unsigned bind();

private:
    struct Patch {
        int x;
        int y;
        Image image;
    };

    void _setSmooth(bool on);
    void _upload();
    void _uploadCleared();

    int pixelsWide;
    int pixelsHigh;
    float scale = 1;
    bool opaque = false;
    bool smooth = true;
    bool filterChanged = true;
    Image pendingImage;
    std::vector<Patch> pendingPatches;
    GlObject glTexture;
};
