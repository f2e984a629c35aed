#pragma once

#include <box2d/box2d.h>

#include <deque>
#include <functional>

#include "engine/render/Sprite.h"
#include "game/model/tables/BallInfo.h"
#include "game/play/objects/Collision.h"

class ActionInterval;
class ObjectJoint;

/// A sprite that follows a rigid body: a wall, a ball or a block.
///
/// Box2D allows no body to go during a step, so whatever starts in a contact uses the two "naturally" operations,
/// which act in the object's next frame. The world may go first, so a destructor never touches the body.
class BaseObject : public Sprite {
public:
    enum class ObjectClass { Block = 0, Ball = 1 };
    using Callback = std::function<void(BaseObject*)>;

    /// `fixture` may be null.
    static BaseObject* create(const b2BodyDef* body, const b2FixtureDef* fixture);
    using Sprite::init;
    virtual bool init(const b2BodyDef* body, const b2FixtureDef* fixture);

    /// The world in which new objects make their bodies, and a fixed body in it for joints to hold on to.
    static void setDefaultB2World(b2World* world, b2Body* emptyBody);
    static b2World* getDefaultB2World() { return m_defaultB2World; }
    static float getProportion() { return m_proportion; }
    static void setProportion(float pixelsPerMetre) { m_proportion = pixelsPerMetre; }
    static b2Vec2 toMetres(Vec2 pixels) { return {pixels.x / m_proportion, pixels.y / m_proportion}; }
    static Vec2 toPixels(b2Vec2 metres) { return {metres.x * m_proportion, metres.y * m_proportion}; }
    static BaseObject* ownerOf(b2Fixture* fixture);

    /// Called inside the physics step.
    virtual void onContact(b2Fixture*) {}
    virtual void addContactCount() { ++contactCount; }
    virtual void clearContactCount() { contactCount = 0; }
    virtual int getContactCount() const { return contactCount; }

    /// A block's `BlockType`, a ball's id; 0 for the walls.
    int getType() const { return type; }
    void setType(int value) { type = value; }
    ObjectClass getObjectClass() const { return objectClass; }

    void setB2Body(const b2BodyDef* definition, const b2FixtureDef* fixture);
    b2Body* getB2Body() const { return body; }
    b2World* getB2World() const { return world; }
    /// A hidden body collides with nothing, and the sprite stops following it.
    void setBodyHide(bool hide);
    bool isBodyHide() const { return bodyHidden; }
    void setBodyEnable(bool enable);
    bool isBodyEnable() const { return body && body->IsEnabled(); }
    void setAllowRotation(bool allow);
    bool isAllowedRotation() const { return rotationAllowed; }
    /// For a ball, the least speed in pixels a second; -1 for none.
    void setSpeedLimit(float speed) { speedLimit = speed; }
    float getSpeedLimit() const { return speedLimit; }
    void setAngularSpeedLimit(float speed) { angularSpeedLimit = speed; }
    float getAngularSpeedLimit() const { return angularSpeedLimit; }

    virtual void updatePosition(float dt);
    /// Neither may be called inside a contact.
    virtual void setBodyPosition(Vec2 position);
    virtual void setBodyRotation(float degrees);
    virtual void setupGraph() {}

    virtual void destroyBody();
    virtual void destroyBodyNaturally() { destroyBodyPending = true; }
    virtual void removeFromParentNaturally() { removePending = true; }

    /// Runs the action on the sprite with the body hidden, and then brings the body after it.
    virtual void runLinearActionWithoutCollide(ActionInterval* action, Callback done = nullptr);
    /// Lets the action drag the body along on a joint, still colliding.
    virtual void runLinearAction(Action* action);
    virtual void stopLinearAction(bool resetVelocity);
    /// Gives the body the velocity that takes it there, and stops it on arrival.
    virtual void moveTo(Vec2 target, float duration, Callback done);

protected:
    static constexpr char kFollowSchedule[] = "UpdatePosition";

    /// A frictionless fixture off which a ball bounces at full speed.
    static b2FixtureDef bouncyFixture(const b2Shape* shape, uint16_t category, uint16_t mask, int16_t group);
    bool _initAt(Vec2 position, b2BodyType bodyType, const b2FixtureDef* fixture);
    virtual void _updatePosition();
    virtual void _showBodyAngle(float degrees) { setRotation(degrees); }
    void _setFixedRotation(bool fixed);
    bool _isLeaving() const { return destroyBodyPending || removePending; }

    ObjectClass objectClass = ObjectClass::Block;
    b2Body* body = nullptr;

private:
    void _ensureMass();

    static inline float m_proportion = kPixelsPerMetre;
    static inline b2World* m_defaultB2World = nullptr;

    int type = 0;
    int contactCount = 0;
    b2World* world = nullptr;
    RefPtr<ObjectJoint> joint;
    std::deque<b2Filter> savedFilters;  // while the body is hidden
    float speedLimit = -1;
    float angularSpeedLimit = -1;
    bool rotationAllowed = false;
    bool bodyHidden = false;
    bool destroyBodyPending = false;
    bool removePending = false;
};

/// A node on which actions run in an object's place: every frame it pulls the object's body after itself.
class ObjectJoint : public Node {
public:
    static ObjectJoint* create(BaseObject* object);
    static void setWorldAndEmptyBody(b2World* world, b2Body* body);

    using Node::init;
    virtual bool init(BaseObject* dragged);
    virtual void destroy();
    void update(float dt) override;

    BaseObject* getObject() const { return object; }
    b2MouseJoint* getB2Joint() const { return joint; }

private:
    static inline b2World* m_b2World = nullptr;
    static inline b2Body* m_b2Body = nullptr;

    BaseObject* object = nullptr;
    b2MouseJoint* joint = nullptr;
};
