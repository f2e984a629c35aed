#pragma once

#include "ui/buttons/SpriteButtonRedPoint.h"

/// A bubble with an icon that bobs inside it. It sparkles in place of showing a red point.
class BubbleButton : public SpriteButtonRedPoint {
public:
    /// Frame names; `bg2` lies over the icon. An empty `icon` or `text` means none.
    static BubbleButton* create(const std::string& bg1, const std::string& bg2, const std::string& icon,
                                const std::string& text);
    using SpriteButtonRedPoint::init;
    virtual bool init(const std::string& bg1, const std::string& bg2, const std::string& icon, const std::string& text);

    void switchToPress() override;
    void switchToNormal() override;

    Sprite* getItemSprite() const { return item; }
    /// The icon takes `period` seconds for each way, which is `amplitude` long.
    void restartItemAct(Vec2 centre, float period, float amplitude);
    void hideBubble() { setOpacity(0); }

protected:
    void _easeScale(float scale, int tag);

private:
    void _createStars();
    void _createStar(Vec2 position, float delay, float pause);

    Sprite* item = nullptr;
};

/// A bubble that breathes while it is idle.
class BubbleZoomingButton : public BubbleButton {
public:
    static BubbleZoomingButton* create(const std::string& bg1, const std::string& bg2, const std::string& icon,
                                       const std::string& text);

    void switchToPress() override;
    void switchToNormal() override;
};
