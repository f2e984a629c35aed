/*
 * Ties a sprite to a Box2D body. The default world must be set before an object is initialised,
 * since the body is made there; from then on a scheduled call copies the body's place to the
 * sprite each frame and carries out pending removals. Hiding the body suspends that copying, so an
 * action can move the sprite alone, while a joint node lets an action pull the body through the
 * world instead.
 */
#include "game/play/objects/BaseObject.h"

#include <cfloat>

#include "engine/actions/Actions.h"

BaseObject* BaseObject::create(const b2BodyDef* body, const b2FixtureDef* fixture) {
    return createRef<BaseObject>(body, fixture);
}

bool BaseObject::init(const b2BodyDef* definition, const b2FixtureDef* fixture) {
    if (!Sprite::init()) return false;
    world = m_defaultB2World;
    setB2Body(definition, fixture);
    schedule([this](float dt) { updatePosition(dt); }, kFollowSchedule);
    return true;
}

bool BaseObject::_initAt(Vec2 position, b2BodyType bodyType, const b2FixtureDef* fixture) {
    b2BodyDef definition;
    definition.type = bodyType;
    definition.position = toMetres(position);
    definition.fixedRotation = true;
    return BaseObject::init(&definition, fixture);
}

b2FixtureDef BaseObject::bouncyFixture(const b2Shape* shape, uint16_t category, uint16_t mask, int16_t group) {
    b2FixtureDef fixture;
    fixture.shape = shape;
    fixture.friction = 0;
    fixture.restitution = 1;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    fixture.filter.groupIndex = group;
    return fixture;
}

void BaseObject::setDefaultB2World(b2World* world, b2Body* emptyBody) {
    m_defaultB2World = world;
    ObjectJoint::setWorldAndEmptyBody(world, emptyBody);
}

BaseObject* BaseObject::ownerOf(b2Fixture* fixture) {
    // Works only for bodies made by `setB2Body`, which stores the object's pointer in the body's
    // user data.
    return reinterpret_cast<BaseObject*>(fixture->GetBody()->GetUserData().pointer);
}

// The body

void BaseObject::setB2Body(const b2BodyDef* definition, const b2FixtureDef* fixture) {
    // A second call replaces the old body. The qualified name runs this class's version even where
    // a subclass overrides it.
    BaseObject::destroyBody();
    body = world->CreateBody(definition);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    setPosition(toPixels(body->GetPosition()));
    if (fixture) body->CreateFixture(fixture);
    _ensureMass();
}

void BaseObject::_ensureMass() {
    // A dynamic body of density 0 has no mass, and would fly through walls.
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
    const b2MassData unit{1, b2Vec2_zero, 0};
    body->SetMassData(&unit);
}

void BaseObject::destroyBody() {
    if (!body) return;
    // The joint goes first: Box2D destroys a body's joints along with it, which would leave
    // `ObjectJoint` with a dangling pointer.
    stopLinearAction(false);
    world->DestroyBody(std::exchange(body, nullptr));
}

void BaseObject::setBodyHide(bool hide) {
    // Hiding twice would save the zeroed filters over the real ones, so a repeated state is
    // ignored.
    if (!body || hide == bodyHidden) return;
    bodyHidden = hide;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (hide) {
            // The original stays in the queue and only the copy is changed. With category 0 the
            // filter fails the other fixture's mask test.
            b2Filter untouchable = savedFilters.emplace_back(fixture->GetFilterData());
            untouchable.categoryBits = 0;
            fixture->SetFilterData(untouchable);
        } else if (!savedFilters.empty()) {
            // Filters come back in the order they were saved, so the body's fixture list must stay
            // the same while it is hidden.
            fixture->SetFilterData(savedFilters.front());
            savedFilters.pop_front();
        }
    }
}

void BaseObject::setBodyEnable(bool enable) {
    if (body) body->SetEnabled(enable);
}

void BaseObject::setAllowRotation(bool allow) {
    rotationAllowed = allow;
    _setFixedRotation(!allow);
}

void BaseObject::_setFixedRotation(bool fixed) {
    if (!body) return;
    body->SetFixedRotation(fixed);
    // Box2D recomputes the mass from the fixtures when fixed rotation changes, which wipes out the
    // unit mass given earlier.
    _ensureMass();
}

// Following the body

void BaseObject::updatePosition(float) {
    if (destroyBodyPending) destroyBody();
    if (!removePending) return _updatePosition();
    unschedule(kFollowSchedule);
    // Comes last, because leaving the parent may release the final reference to this object.
    removeFromParent();
}

void BaseObject::_updatePosition() {
    if (bodyHidden || !isBodyEnable()) return;
    setPosition(toPixels(body->GetPosition()));
    // Box2D angles grow counterclockwise and sprite rotation clockwise, so a body at a quarter
    // turn shows as -90.
    if (rotationAllowed) _showBodyAngle(-toDegrees(body->GetAngle()));
}

void BaseObject::setBodyPosition(Vec2 position) {
    if (body) body->SetTransform(toMetres(position), body->GetAngle());
    setPosition(position);
}

void BaseObject::setBodyRotation(float degrees) {
    if (body) body->SetTransform(body->GetPosition(), -toRadians(degrees));
    setRotation(degrees);
}

// Moving the body

void BaseObject::runLinearActionWithoutCollide(ActionInterval* action, Callback done) {
    setBodyHide(true);
    runAction(Sequence::create(action, CallFunc::create([this, done] {
                                   // The body catches up before it is shown; otherwise it would
                                   // collide at its old place and the sprite would jump back
                                   // there.
                                   setBodyPosition(getPosition());
                                   setBodyHide(false);
                                   if (done) done(this);
                               })));
}

void BaseObject::runLinearAction(Action* action) {
    if (!body || !getParent()) return;
    if (!joint) {
        joint = ObjectJoint::create(this);
        // As a sibling of the object, the joint node shares its coordinates, so an action's target
        // means the same for both.
        getParent()->addChild(joint);
    }
    joint->runAction(action);
}

void BaseObject::stopLinearAction(bool resetVelocity) {
    if (joint) std::exchange(joint, nullptr)->destroy();
    if (resetVelocity && body) body->SetLinearVelocity(b2Vec2_zero);
}

void BaseObject::moveTo(Vec2 target, float duration, Callback done) {
    // With no body or a duration of zero or less nothing moves, and `done` is not called.
    if (!body || duration <= 0) return;
    // Distance over time: 3 metres in 0.5 seconds gives 6 metres a second.
    body->SetLinearVelocity((1 / duration) * (toMetres(target) - body->GetPosition()));
    const auto arrive = [this, done](float) {
        if (body) body->SetLinearVelocity(b2Vec2_zero);
        if (done) done(this);
    };
    scheduleOnce(arrive, duration, "ObjectMoveTo");
}

ObjectJoint* ObjectJoint::create(BaseObject* object) {
    return createRef<ObjectJoint>(object);
}

void ObjectJoint::setWorldAndEmptyBody(b2World* world, b2Body* body) {
    m_b2World = world;
    m_b2Body = body;
}

bool ObjectJoint::init(BaseObject* dragged) {
    constexpr float kHertz = 5;
    constexpr float kDampingRatio = 0.7f;
    object = dragged;
    b2MouseJointDef pull;
    pull.bodyA = m_b2Body;
    pull.bodyB = object->getB2Body();
    // The target starts on the body itself, so the joint exerts no pull until an action moves the
    // node.
    pull.target = pull.bodyB->GetPosition();
    pull.maxForce = FLT_MAX;
    pull.collideConnected = true;
    b2LinearStiffness(pull.stiffness, pull.damping, kHertz, kDampingRatio, pull.bodyA, pull.bodyB);
    joint = static_cast<b2MouseJoint*>(m_b2World->CreateJoint(&pull));
    setPosition(object->getPosition());
    scheduleUpdate();
    return true;
}

void ObjectJoint::update(float) {
    // This only sets the goal; the body moves towards it during the next physics step.
    joint->SetTarget(BaseObject::toMetres(getPosition()));
}

void ObjectJoint::destroy() {
    object->getB2World()->DestroyJoint(std::exchange(joint, nullptr));
    removeFromParent();
}
