// How the game scene is put together, and its frame.
#include "game/play/scene/KKPumletScene.h"

#include <box2d/box2d.h>

#include <chrono>

#include "core/GameUtils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/common/Sprites.h"
#include "game/model/UserInfo.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/blocks/NumberBlock.h"
#include "game/play/chests/KKPumletItemBarUI.h"
#include "game/play/grid/GridMapLayer.h"
#include "game/play/objects/ObjectCreater.h"
#include "game/play/role/SpineRole.h"
#include "ui/keys/CustomKeyEventDispatcher.h"
#include "ui/time/TimeController.h"

namespace {

// The step is fixed, so that a slow device slows the game down and never changes where a ball goes.
constexpr float kPhysicsStep = 0.0167f;
// Low iteration counts make each step cheap, at the price of less exact results where several
// bodies press on each other.
constexpr int kVelocityIterations = 2;
constexpr int kPositionIterations = 1;
/// The world moves before the objects copy their bodies' positions.
constexpr int kUpdatePriority = -2;

}  // namespace

KKPumletScene* KKPumletScene::create() {
    return createRef<KKPumletScene>();
}

Scene* KKPumletScene::createScene() {
    Scene* screen = Scene::create();
    if (KKPumletScene* game = create()) {
        // The saved game starts before the layer joins the screen. If creation fails, the caller
        // still gets a screen, only an empty one.
        game->startSavedGame();
        screen->addChild(game);
    }
    return screen;
}

KKPumletScene::KKPumletScene() = default;

// `_world` is null if `init` stopped before making it, and in that case no callbacks were
// installed either.
KKPumletScene::~KKPumletScene() {
    // A scene that was never shown has not had its `onExit`.
    if (_world) _removeCallbacks();
}

bool KKPumletScene::init() {
    if (!Layer::init()) return false;

    _visibleSize = Director::getInstance()->getVisibleSize();
    _designSize = GlobalSetting::GS_DESIGN_SIZE;
    // The height beyond the design size is left below the layer: a visible height of 1136 and a
    // design height of 960 raise it by 176.
    _layerOffset = {0, _visibleSize.height - _designSize.height};
    setContentSize(_designSize);
    setPosition(_layerOffset);

    _userInfo = UserInfo::getInstance();
    _userInfo->breakFirstGame();
    _maxLevelAtStart = _userInfo->getMaxLevel();
    _roleId = _userInfo->getRoleID();
    _prepareAds();
    if (!m_isPreloadAnim) preloadAnimation();

    // The order matters from here on: the callbacks publish this world as the default, and the
    // object layer then makes its bodies in it.
    _world = _createWorld();
    _installCallbacks();
    _addTimeController();
    _guideHolder = Node::create();
    addChild(_guideHolder, kGuideHolderZ);
    _addObjectLayer();

    // On the play field, not on the scene: the grid also moves and drops chests while the scene is paused.
    GameUtils::bindGlobalListener(_objectLayer, std::bind_front(&KKPumletScene::_onGlobalEvent, this));
    addChild(CustomKeyEventDispatcher::create());
    _keyPackage.setButtonExtraCallback(std::bind_front(&KKPumletScene::_extraKeyController, this));
    // Needs `_gridLayer` and `_objectLayer`, to which the listeners are attached, so it comes
    // after `_addObjectLayer`.
    _addTouchListeners();
    scheduleUpdate(kUpdatePriority);
    return true;
}

std::unique_ptr<b2World> KKPumletScene::_createWorld() {
    // Without gravity a ball keeps a straight line between contacts.
    auto world = std::make_unique<b2World>(b2Vec2_zero);
    world->SetAllowSleeping(true);
    // Sweeps moving bodies against static ones, so a fast ball does not pass through a wall, which
    // is an edge with no thickness, between two steps.
    world->SetContinuousPhysics(true);
    // Box2D keeps a plain pointer to the listener. The scene owns the world, so the two have to go
    // together.
    world->SetContactListener(this);
    return world;
}

// The callbacks are static and shared by all balls and blocks, so just one scene can be served at
// a time. They hold a plain `this`, which is why `_removeCallbacks` must clear them before the
// scene goes.
void KKPumletScene::_installCallbacks() {
    _userInfo->setGameScene(this);
    // There is no fixed body yet; `_addObjectLayer` calls this again with the body of the walls.
    BaseObject::setDefaultB2World(_world.get(), nullptr);
    BaseBlock::setGridSize(GlobalSetting::GS_GRID_SIZE);
    BaseBall::setExtraContactCallback(std::bind_front(&KKPumletScene::_ballsExtraCallback, this));
    BaseBall::setAfterGoToHandCallback([this] { _countReturnBall(); });
    BaseBall::setOnVerticalSpeedMinCallback(std::bind_front(&KKPumletScene::_onBallsVerticalSpeedMinCall, this));
    NumberBlock::setOnCutToZeroCallback(std::bind_front(&KKPumletScene::_onNumberBlockCutToZeroExtraCall, this));
    NumberBlock::setOnHitByBallCallback(std::bind_front(&KKPumletScene::_onBlockHitByBall, this));
}

void KKPumletScene::_removeCallbacks() {
    // On a retry the next scene has already put its own in their place.
    if (_userInfo->getGameScene() != this) return;
    _userInfo->setGameScene(nullptr);
    // Clears the default world and the joints' world and body together, so no new object can reach
    // for them once this scene has gone.
    BaseObject::setDefaultB2World(nullptr, nullptr);
    BaseBall::setExtraContactCallback(nullptr);
    BaseBall::setAfterGoToHandCallback(nullptr);
    BaseBall::setOnVerticalSpeedMinCallback(nullptr);
    NumberBlock::setOnCutToZeroCallback(nullptr);
    NumberBlock::setOnHitByBallCallback(nullptr);
}

void KKPumletScene::_addTimeController() {
    _timeController = TimeController::create();
    _timeController->setAutoRemoveNoParentNodeEnable(true);
    _timeController->setActionManageEnabled(false);
    _timeController->setTimeManageEnabled(false);
    _timeController->scheduleUpdate();
    addChild(_timeController);
}

void KKPumletScene::_addObjectLayer() {
    _objectLayer = Node::create();
    _objectLayer->setContentSize(_designSize);
    addChild(_objectLayer, 2);

    // The walls come first, since their static body is the one that object joints hold on to. No
    // object can be dragged by an action before the next call to `setDefaultB2World`.
    _worldEdge = _createWalls();
    _worldEdge->setName("WorldEdge");
    _objectLayer->addChild(_worldEdge);
    BaseObject::setDefaultB2World(_world.get(), _worldEdge->getB2Body());

    _gridLayer = GridMapLayer::create();
    _gridLayer->setMoveDownCallback([this] { _afterMoveDownCall(); });
    _objectLayer->addChild(_gridLayer);

    _backgroundHolder = Node::create();
    _objectLayer->addChild(_backgroundHolder, -1);
    _checkToInitBG();

    _bgUp = addSpriteAtFraction(_objectLayer, "play_bg_up.png", Anchor::kTop, 5);
    _bgUp->setAnchorPoint(Anchor::kTop);
    // Before the floor, behind which it sinks during a volley.
    _addItemBar();
    _bgLow = addSpriteAtFraction(_objectLayer, "play_bg_low.png", Anchor::kBottom, 1);
    _bgLow->setAnchorPoint(Anchor::kBottom);

    _addRole(_roleId, {-30, GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM});
}

BaseObject* KKPumletScene::_createWalls() const {
    // A default definition is a static body at the origin, so the pixel positions passed to
    // `addWall` need only conversion to metres.
    const b2BodyDef fixed;
    BaseObject* walls = BaseObject::create(&fixed, nullptr);
    walls->setAnchorPoint(Anchor::kBottomLeft);

    const auto addWall = [walls](Vec2 from, Vec2 to, uint16 category) {
        b2EdgeShape edge;
        // A two-sided edge collides from both sides, so the order of the end points does not
        // matter.
        edge.SetTwoSided(BaseObject::toMetres(from), BaseObject::toMetres(to));
        b2FixtureDef wall;
        wall.shape = &edge;
        wall.friction = 0;
        wall.restitution = 1;
        wall.filter.categoryBits = category;
        wall.filter.maskBits = Collision::kWallMask;
        // Box2D never lets fixtures of the same negative group collide. Walls at -1 and balls at
        // -2 differ, so the masks decide: 0xFFFD contains both 0x08 and 0x40, and the two meet.
        wall.filter.groupIndex = Collision::kFieldGroup;
        wall.userData.pointer = reinterpret_cast<uintptr_t>(walls);
        // `CreateFixture` copies the shape, so the local edge may go out of scope afterwards.
        walls->getB2Body()->CreateFixture(&wall);
    };
    const float right = _designSize.width;
    const float bottom = GlobalSetting::GS_COLL_LAYER_FROM_BOTTOM;
    // The field leaves the same margin above as below: a height of 960 with the floor at 200 puts
    // the ceiling at 760.
    const float top = _designSize.height - bottom;
    addWall({0, bottom}, {right, bottom}, Collision::kBottomWall);
    addWall({0, top}, {right, top}, Collision::kWall);
    addWall({right, top}, {right, bottom}, Collision::kWall);
    addWall({0, top}, {0, bottom}, Collision::kWall);
    return walls;
}

void KKPumletScene::_addItemBar() {
    _itemBar = createRef<KKPumletItemBarUI>();
    _itemBar->setPosition(0, 145);
    // These lambdas hold a plain `this`, which suits a bar that sits below the scene in the node
    // tree.
    _itemBar->setOnBallBoomItem([this] { _checkChangeBoomBall(); });
    _itemBar->setOnRushTimeItem([this] { _checkRushTime(); });
    _itemBar->setShowUpSelectLayer([this] { _onShowSelectLayer(); });
    _itemBar->setHideDownSelectLayer([this] { _onHideDownSelectLayer(); });
    _itemBar->setShowUpSelectblock([this] { _onShowSelectBlock(); });
    _itemBar->setHideDownSelectblock([this] { _onHideDownSelectBlock(); });
    _objectLayer->addChild(_itemBar, 1);
}

void KKPumletScene::_addRole(int roleId, Vec2 position) {
    _role = ObjectCreater::createRoleByID(roleId);
    _roleInfo = _role->getRoleInfo();
    // A new role has nothing playing, so the queued aiming loop is its first pose.
    _role->goAimLoop(false);
    _role->setPosition(position);
    _objectLayer->addChild(_role, 2);
}

void KKPumletScene::_addTouchListeners() {
    TouchListener* aim = TouchListener::create();
    aim->onTouchBegan = std::bind_front(&KKPumletScene::_onTouchBegan, this);
    aim->onTouchMoved = std::bind_front(&KKPumletScene::_onTouchMoved, this);
    aim->onTouchEnded = std::bind_front(&KKPumletScene::_onTouchEnd, this);
    aim->onTouchCancelled = std::bind_front(&KKPumletScene::_onTouchCancel, this);
    // Aiming is bound to the grid and the swipe that calls balls back to the play field around it,
    // each with its own full set of handlers.
    getEventDispatcher()->addListener(aim, _gridLayer);

    TouchListener* swipe = TouchListener::create();
    swipe->onTouchBegan = std::bind_front(&KKPumletScene::_onTouchBeganForReturnBalls, this);
    swipe->onTouchMoved = std::bind_front(&KKPumletScene::_onTouchMovedForReturnBalls, this);
    swipe->onTouchEnded = std::bind_front(&KKPumletScene::_onTouchEndForReturnBalls, this);
    swipe->onTouchCancelled = std::bind_front(&KKPumletScene::_onTouchCancelForReturnBalls, this);
    getEventDispatcher()->addListener(swipe, _objectLayer);
}

void KKPumletScene::update(float dt) {
    // Both counters are reset before the step, because contacts raised inside it count their
    // effects afresh for this frame.
    GridMapLayer::clearHitEffectCount();
    NumberBlock::clearColCriEffectCount();
    const auto stepStart = std::chrono::steady_clock::now();
    // `dt` plays no part here: at 30 frames a second the world advances about half a second for
    // each real one. `BeginContact` runs inside this call, so nothing reached from it may destroy
    // a body.
    _world->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
    // The steady clock does not jump when the system time is changed, so the measured duration
    // cannot be negative.
    _lastStepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
    // Unlike the physics step, this gets the real frame time.
    _updateScatterGuard(dt);
    _updateGoldHint();
}

void KKPumletScene::BeginContact(b2Contact* contact) {
    b2Fixture* first = contact->GetFixtureA();
    b2Fixture* second = contact->GetFixtureB();
    // The virtual ball alone hears of its contacts; the object it touches is not told and does not
    // react as to a real hit. When there is no virtual ball the pointer is null, which matches no
    // owned body, and the last branch runs.
    if (BaseObject::ownerOf(first) == _virtualBall) {
        _virtualBall->onContact(second);
    } else if (BaseObject::ownerOf(second) == _virtualBall) {
        _virtualBall->onContact(first);
    } else {
        // Each object receives the other's fixture, from which it can find the owner and the
        // filter.
        BaseObject::ownerOf(first)->onContact(second);
        BaseObject::ownerOf(second)->onContact(first);
    }
}

void KKPumletScene::_extraKeyController(KeyTargetsPackage* package, CustomKeyEvent* event) {
    // A paused listener ignores the key, so Escape does not pause a second time through this path.
    if (!package->isPausedKeyListener() && event->getKeyCode() == KeyCode::Escape) pauseGame();
}

bool KKPumletScene::_isEndless() const {
    return _userInfo->getGameMode() == GameMode::Endless;
}

std::vector<BaseBlock*> KKPumletScene::getBlocks() const {
    // A copy of the list, so a caller may destroy blocks while walking through it. The plain
    // pointers do not keep the blocks alive.
    return {_gridLayer->getBlocks().begin(), _gridLayer->getBlocks().end()};
}

int KKPumletScene::getLevel() const {
    return _gridLayer->getLevel();
}

// Returns a reference, so assigning to the result changes the amount kept in `UserInfo`.
int& KKPumletScene::getVirtualGold() {
    return _userInfo->getVirtualGolds();
}

int KKPumletScene::getAimLinePointsCount() {
    const KKPumletScene* game = UserInfo::getInstance()->getGameScene();
    // Reads the registered scene and not `this`. A line of exactly 500 still gets 26 points, as
    // does a call with no scene registered; 501 gets 51.
    return game && game->_aimLineLength > 500 ? 51 : 26;
}
