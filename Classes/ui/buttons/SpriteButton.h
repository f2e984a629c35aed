#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "ui/guide/NoviceGuideDelegate.h"
#include "ui/keys/KeyTargetsPackageDelegate.h"

class Event;
class TouchListener;
class Touch;
class VeltoLabel;
struct VeltoLabelSetting;

/// The button of every window and screen: a sprite with a frame for each status, a click sound and a title.
/// It clicks on the action tick after the finger lifts, and only one button can be pressed at a time.
///
/// A press shows as the first of these that the button has: a press frame, a brighter picture, an eased scale,
/// or else an instant scale.
class SpriteButton : public Sprite, public KeyTargetsPackageDelegate, public NoviceGuideDelegate {
public:
    enum class ButtonStatus : int16_t {
        Normal = 0,
        Press = 1,
        Disabled = 2,
        Cancelled = 3,  ///< A press that was withdrawn; it ends without a click.
    };
    using Callback = std::function<void()>;
    using SenderCallback = std::function<void(Ref* sender)>;
    using StatusCallback = std::function<void(ButtonStatus from, ButtonStatus to)>;
    using SelectedCallback = std::function<void(SpriteButton*, KeyTargetsPackage*)>;
    using SoundPlayer = std::function<void(const std::string& file)>;

    static SpriteButton* create();
    /// Each name is a sprite frame, or else an image file; an empty one gives no frame.
    static SpriteButton* create(const std::string& normal, const std::string& press = "",
                                const std::string& disabled = "");

    bool init() override;
    virtual bool init(const std::string& normal, const std::string& press, const std::string& disabled);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Callbacks. Of a plain form and its N form, which gets the button, only the one set last runs.

    void setCallback(Callback callback) { onClick.set(std::move(callback)); }
    void setCallbackN(SenderCallback callback) { onClick.set(std::move(callback)); }
    const Callback& getCallback() const { return onClick.plain; }
    const SenderCallback& getCallbackN() const { return onClick.withSender; }
    void setCallbackTouchBegan(Callback callback) { onPress.set(std::move(callback)); }
    void setCallbackNTouchBegan(SenderCallback callback) { onPress.set(std::move(callback)); }
    /// Runs when the button is touched while disabled.
    void setCallbackDisabled(Callback callback) { onDisabledTouch.set(std::move(callback)); }
    void setCallbackNDisabled(SenderCallback callback) { onDisabledTouch.set(std::move(callback)); }
    void setOnButtonStatusChangeCallback(StatusCallback callback) { onStatusChange = std::move(callback); }

    // Frames. A name that the frame cache does not know clears the frame.

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setNormalSpriteFrame(const std::string& name);
    void setPressSpriteFrame(SpriteFrame* frame);
    void setPressSpriteFrame(const std::string& name);
    void setDisabledSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(const std::string& name);
    /// Takes the size of the current status's frame.
    void refreshButtonSize();
    Rect getLocalBox() const;

    // Title.

    /// Made on first use.
    VeltoLabel* getTitleLabel();
    void removeTitleLabel();
    void setTitleString(const std::string& text);
    void setTitleStringWithTextID(const std::string& id);
    void setTitleTTFFontSize(float size);

    // Looks.

    virtual void switchToPress();
    virtual void switchToNormal();
    virtual void switchToDisabled();
    ButtonStatus getStatus() const { return status; }
    ButtonStatus getPreviousStatus() const { return previousStatus; }
    /// What a press adds to the scale.
    void setScaleDiff(float diff) { scaleDiff = diff; }
    /// Eases the press scale. A negative base takes the current scale on that axis.
    void enableSmoothScaling(float time = kDefaultSmoothScalingTime, float baseX = -1, float baseY = -1);
    void disableSmoothScaling();
    void stopSmoothScalingAction();
    /// Shows a press by brightness in place of scale.
    void setToLightlyButton(bool lightly);
    void setLightlyButtonBrightness(float normal, float press);
    /// Moves the children while pressed, except those with a tag below -999.
    void setPressedChildrenOffset(Vec2 offset) { pressedChildrenOffset = offset; }
    /// A bright button keeps its normal frame while disabled.
    void setBright(bool bright);
    bool isBright() const { return bright; }

    // Sound.

    /// An empty name is silent.
    void setSound(const std::string& name) { sound = name; }
    void setMute(bool muted) { mute = muted; }
    bool isMute() const { return mute; }

    // Touch and keys.

    /// A disabled button looks so and answers touches with its disabled callback.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    /// With touch off the button looks the same but hears nothing, and a press under way is withdrawn.
    void setTouchEnable(bool on) { _setTouchSwitch(touchEnabledByUser, on); }
    bool isTouchEnabled() const { return touchEnabledByUser; }
    void setSwallowTouches(bool swallow);
    /// Registers the listener again after something removed it from the event dispatcher.
    void reloadTouchListener();
    /// Makes the press under way end without a click.
    void touchCancel();

    /// The touch is null when a key presses the button.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /// With a delay of 0 it clicks at once, silently, and even when disabled.
    void activeButton(float delay) override;
    void setActiveEnabled(bool active) override { setTouchEnable(active); }
    void onSelected(KeyTargetsPackage* package) override;
    void onUnselected(KeyTargetsPackage*) override {}

    /// Scroll mode: touches pass on to the list, a drag beyond `maxMove` cancels the press, and the sound waits
    /// for the click.
    void putIntoScrollContainer(Vec2 maxMove);
    /// Also ignores touches outside `container`, and scrolls `target` (null: the button) into view when keys select
    /// the button.
    void putIntoScrollContainer(Node* container, Node* target, Vec2 maxMove);
    void putOutFromScrollContainer();

    // Settings for all buttons.

    /// The press lock: while it is set no button takes a touch.
    static void setMutexStatus(bool locked) { m_mutexStatus = locked; }
    static bool getMutexStatus() { return m_mutexStatus; }
    static void setAllButtonsMutexStatus(bool buttonsEnabled) { m_mutexStatus = !buttonsEnabled; }
    static void setAllButtonsDefaultSound(const std::string& name) { m_defaultSound = name; }
    /// On: sounds are names in the audio table. Off: they are files, played by the sound player.
    static void setUseVeltoAudioEnabled(bool use) { m_useVeltoAudio = use; }
    /// The application's way to play a sound file; without one such sounds are silent.
    static void setSoundPlayer(SoundPlayer player) { m_soundPlayer = std::move(player); }
    static void setDefaultSmoothScalingEnabled(bool smooth) { m_isDefaultEnableSmoothScaling = smooth; }
    static bool isDefaultSmoothScalingEnabled() { return m_isDefaultEnableSmoothScaling; }
    /// Copies the style for titles made from now on; null goes back to a plain label.
    static void setTitleDefaultConfig(const VeltoLabelSetting* setting);
    static VeltoLabelSetting* getTitleDefaultConfig();
    static void setTitleDefaultNormalizedPosition(Vec2 position) { m_defaultTitleNormalizedPos = position; }
    static Vec2 getTitleDefaultNormalizedPosition() { return m_defaultTitleNormalizedPos; }
    /// Runs when an active key package selects any button.
    static void setSelectedDefaultCallback(SelectedCallback callback) {
        m_onSelectedDefaultCallback = std::move(callback);
    }

protected:
    virtual void _updateChildrenOffset();
    void _changeStatus(ButtonStatus newStatus);
    /// Without a normal frame the button draws nothing.
    void _showNormalFrame();
    /// False when there is no press frame to show.
    bool _showPressFrame();

    float scaleDiff = 0.1f;

private:
    /// A callback that may be given with or without the sender.
    struct Handler {
        Callback plain;
        SenderCallback withSender;
        bool usePlain = false;

        void set(Callback callback);
        void set(SenderCallback callback);
    };

    static constexpr float kDefaultSmoothScalingTime = 0.08f;

    void _init();
    void _setupTouchListener();
    void _run(Handler handler);
    void _playSound() const;
    void _beginPress(const Touch* touch);
    void _queueClick();
    void _endPress();
    bool _isAncensterEnabled() const { return isVisibleInTree(); }
    bool _isOnButton(const Touch* touch) const;
    bool _isClippedAway(const Touch* touch) const;
    bool _isTouchEffective() const { return touchEnabledByUser && touchEnabledBySystem; }
    void _setTouchSwitch(bool& touchSwitch, bool on);
    void _setTouchEnabledBySystem(bool on) { _setTouchSwitch(touchEnabledBySystem, on); }
    void _setTouchEnalbedForcibly(bool enabled);
    void _showPressEffect();
    bool _isScaledByPress() const { return savedPressScale.x != 0 && savedPressScale.y != 0; }
    void _easeScaleTo(Vec2 scale);
    void _applyBrightness(float brightness);

    static inline bool m_mutexStatus = false;
    static inline std::string m_defaultSound;
    static inline bool m_useVeltoAudio = true;
    static inline SoundPlayer m_soundPlayer;
    static inline bool m_isDefaultEnableSmoothScaling = false;
    static inline bool m_useDefaultTitleConfig = false;
    static VeltoLabelSetting m_defaultTitleConfig;
    static inline Vec2 m_defaultTitleNormalizedPos{0.5f, 0.5f};
    static inline SelectedCallback m_onSelectedDefaultCallback;

    ButtonStatus status = ButtonStatus::Normal;
    ButtonStatus previousStatus = ButtonStatus::Normal;
    bool enabled = false;
    bool bright = false;
    std::string sound;
    bool mute = false;
    RefPtr<SpriteFrame> normalFrame;
    RefPtr<SpriteFrame> pressFrame;
    RefPtr<SpriteFrame> disabledFrame;
    RefPtr<VeltoLabel> titleLabel;

    Handler onClick;
    Handler onPress;
    Handler onDisabledTouch;
    StatusCallback onStatusChange;

    RefPtr<TouchListener> touchListener;
    bool touchEnabledByUser = true;
    bool touchEnabledBySystem = false;  // while in the running scene
    bool pressing = false;              // this button holds the press lock

    bool inScrollContainer = false;
    Vec2 scrollMaxMove;
    Vec2 touchStartLocation;
    Node* scrollContainer = nullptr;  // an ancestor, so it outlives the button's touches

    Vec2 savedPressScale;  // the scale before an instant press; zero when there is none to undo
    bool smoothScaling = false;
    bool smoothlyScaledUp = false;
    float smoothScalingTime = kDefaultSmoothScalingTime;
    Vec2 smoothBaseScale;

    bool lightly = false;
    bool hasBrightnessShader = false;
    float normalBrightness = 1.0f;
    float pressBrightness = 1.2f;

    Vec2 pressedChildrenOffset;
    bool childrenOffsetApplied = false;
};
