#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/widgets/Layout.h"

class KeyListener;
class TouchListener;

/// The backdrop of a modal window. While shown it covers the screen and takes every touch that reaches it.
class ShieldLayer : public Layout {
public:
    enum class ShieldLayerType : int8_t {
        Opacity = 0,   ///< Translucent black.
        Gaussian = 1,  ///< A blurred picture of what lies behind.
        Image = 2,
    };

    static ShieldLayer* create();
    /// A null target blurs the running scene.
    static ShieldLayer* createWithGaussianConfig(Node* target);
    static ShieldLayer* createWithImageConfig(SpriteFrame* frame);
    static ShieldLayer* createWithImageConfig(const std::string& frameName);

    bool init() override;
    bool init(ShieldLayerType type, Node* target, SpriteFrame* frame) { return _init(type, target, frame); }

    /// Needs a parent. Blocks input and runs the callback at once, while the fade starts.
    virtual void showUp();
    /// Lets input through and runs the callback at once, while the fade starts.
    virtual void hideDown();
    void setOnShowUpCallback(std::function<void()> callback) { onShowUp = std::move(callback); }
    void setOnHideDownCallback(std::function<void()> callback) { onHideDown = std::move(callback); }
    void setFadeInOutTime(float seconds) { fadeTime = seconds; }

    void setSwallowKeys(bool swallow) { swallowKeys = swallow; }
    bool isSwallowKeys() const { return swallowKeys; }
    void setLowerLayerTouchKeyDisabled(bool disabled);
    TouchListener* getTouchListener() const { return touchListener; }
    KeyListener* getKeyboardListener() const { return keyboardListener; }

    void setToOpacity();
    void setToImage(SpriteFrame* frame);
    void setToGaussian(Node* target);
    ShieldLayerType getShieldLayerType() const { return type; }
    Sprite* getBackGroundSprite() const { return backgroundSprite; }
    void setOpacityInOpacityType(uint8_t opacity);

    void captureBackGroundForGaussian();
    void setAutoCaptureScreenForGaussianWhenShowUp(bool capture) { autoCapture = capture; }
    void setGaussianTarget(Node* target) { gaussianTarget = target; }
    Node* getGaussianTarget() const { return gaussianTarget; }
    /// The blend applies at once, the blur from the next capture.
    void setGaussianSetting(float radius, float sampleNumber, BlendFunc blend);

protected:
    virtual bool _init(ShieldLayerType type, Node* target, SpriteFrame* frame);

private:
    void _addListeners();
    void _setBackgroundSprite(Sprite* sprite);

    float fadeTime = 0.12f;
    std::function<void()> onHideDown;
    std::function<void()> onShowUp;
    ShieldLayerType type = ShieldLayerType::Opacity;
    Sprite* backgroundSprite = nullptr;
    Node* gaussianTarget = nullptr;  // not held: it is often an ancestor
    RefPtr<KeyListener> keyboardListener;
    RefPtr<TouchListener> touchListener;
    uint8_t dimOpacity = 128;
    bool shown = false;
    bool swallowKeys = false;
    bool autoCapture = true;
    float blurRadius = 12;
    float blurSampleNumber = 7;
    BlendFunc blurBlend = Blend::kStraightAlpha;
};
