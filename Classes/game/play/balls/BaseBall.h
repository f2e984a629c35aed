#pragma once

#include "game/play/objects/BaseObject.h"

/// A ball. It waits in the hand, where it collides with nothing; flies, never much slower than it was shot; and
/// glides back to the hand, where it disappears.
class BaseBall : public BaseObject {
public:
    enum class BallClass { Round = 1, Box = 2, Triangle = 3, Polygons = 4 };

    static BaseBall* create(const b2FixtureDef* fixture, Vec2 position);
    using BaseObject::init;
    virtual bool init(const b2FixtureDef* fixture, Vec2 position);

    /// The game scene listens to all balls through these.
    static void setExtraContactCallback(std::function<int(BaseBall*, b2Fixture*)> callback) {
        m_extraContactCallback = std::move(callback);
    }
    static void setAfterGoToHandCallback(std::function<void()> callback) {
        m_afterGoToHandCallback = std::move(callback);
    }
    /// For a ball that has been bouncing from wall to wall for too long.
    static void setOnVerticalSpeedMinCallback(std::function<void(BaseBall*)> callback) {
        m_onVerticalSpeedMinCallback = std::move(callback);
    }

    virtual void shotBall(Vec2 direction);
    /// `animated` first drops the ball straight down. Safe inside a contact.
    virtual void goToHand(Vec2 target, bool animated);
    /// Keeps the ball fast enough, unstuck and inside the field.
    virtual void updateSpeed(float dt);
    /// At once, so not inside a contact.
    virtual void destroyBall();
    void onContact(b2Fixture* other) override;

    /// A critical ball flickers, and hits twice as hard.
    void setCriBall(bool on);
    bool isCriBall() const { return critical; }
    int getAtk() const { return attack; }
    void setAtk(int hits) { attack = hits; }
    /// Makes it the unseen ball that predicts the aim line, for good.
    void setVirtualBallEnabled(bool on);
    bool isVirtualBall() const { return isVirtual; }
    bool isInHand() const { return inHand; }
    void setInHand(bool held) { inHand = held; }
    bool isBubble() const { return bubble; }
    void setToBubble() { bubble = true; }
    BallClass getBallClass() const { return ballClass; }

    float getRadius() const { return radius; }
    void setRadius(float pixels) { radius = pixels; }
    /// Pixels a second.
    float getShotSpeed() const { return shotSpeed; }
    void setShotSpeed(float speed) { shotSpeed = speed; }
    /// Seconds between two balls of a volley.
    float getInterval() const { return interval; }
    void setInterval(float seconds) { interval = seconds; }

    void loadGraph(const std::string& frame);
    /// An empty name removes the light.
    void loadLight(const std::string& frame);
    void addShadow(const std::string& frame, float dx, float dy);
    void removeShadow();

protected:
    static b2FixtureDef ballFixture(const b2Shape* shape, float density);
    /// Gives a ball whose fixtures stand the looks and the turning of its table row, and puts it in the hand.
    void _takeOn(const BallInfo& info, int pixelRadius);
    virtual void _afterGoToHand();
    void _showBodyAngle(float degrees) override;

    Sprite* graph = nullptr;
    float shotAngularSpeed = 0;  // radians a second

private:
    static constexpr float m_verticalSpeedThreshold = 60;
    static constexpr float m_onVerticalSpeedThresholdMaxTime = 7;
    static inline std::function<int(BaseBall*, b2Fixture*)> m_extraContactCallback;
    static inline std::function<void()> m_afterGoToHandCallback;
    static inline std::function<void(BaseBall*)> m_onVerticalSpeedMinCallback;

    void _freeIfStuck(Vec2 velocity, float dt);

    std::string criticalAnimation;
    BallClass ballClass = BallClass::Round;
    Sprite* shadow = nullptr;
    Sprite* light = nullptr;
    int attack = 1;
    float radius = 0;
    float shotSpeed = 1000;
    float interval = 0.08f;
    float verticalStuckTime = 0;
    float horizontalStuckTime = 0;
    float flatTime = 0;  // spent moving vertically slower than the least sideways speed
    bool critical = false;
    bool isVirtual = false;
    bool inHand = true;
    bool goingToHand = false;
    bool bubble = false;
};
