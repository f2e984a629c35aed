#pragma once

#include <string>

#include "engine/widgets/Widget.h"

class Sprite;
class SpriteFrame;

/// Shows the left part of an untrimmed picture, in proportion to a percentage. The whole picture would fill the
/// content size, which starts as the picture's.
class LoadingBar : public Widget {
public:
    enum class TextureSource { File, SpriteFrame };

    static LoadingBar* create();
    /// A missing picture is logged as an error and gives an empty bar.
    static LoadingBar* create(const std::string& name, TextureSource source, float percent = 0);

    LoadingBar();
    ~LoadingBar() override;

    void loadTexture(const std::string& name, TextureSource source);

    /// Kept within 0 to 100; 100 at first.
    void setPercent(float value);
    float getPercent() const { return percent; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void _refreshBar();

    RefPtr<Sprite> bar;  // drawn by hand, so that the children are all the owner's
    RefPtr<SpriteFrame> picture;
    float percent = 100;
};
