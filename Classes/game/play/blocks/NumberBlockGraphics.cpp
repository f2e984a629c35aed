// A number block's face, shadow, shine and animations.
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "game/common/Sprites.h"
#include "game/play/blocks/NumberBlock.h"
#include "ui/text/NumberAtlas.h"

namespace {

constexpr float kFrameTime = 0.02f;
constexpr char kShineName[] = "XG";

// The label defaults suit a block of one cell. A triangle moves the label into its filled half and
// halves the width, so that the digits stay off the empty corner.
struct Look {
    BlockType type;
    const char* face;  // "play_brick_FACE.png"
    const char* shadow;
    const char* hit;  // these three name public animations
    const char* shine;
    const char* shatter;
    Vec2 labelPosition{42, 42};
    float labelWidth = 80;
};

/// In the order of `BlockDirection`.
constexpr Look kLooks[] = {
    {BLOCK_SQUARE, "normal", "normal", "HIT3", "XG1", "PT"},
    {BLOCK_TRIANGLE_UL, "triangle_upl", "triangle_tl", "HIT7", "XG5", "TL", {24, 58}, 40},
    {BLOCK_TRIANGLE_UR, "triangle_upr", "triangle_tr", "HIT8", "XG6", "TR", {60, 58}, 40},
    {BLOCK_TRIANGLE_LL, "triangle_lowl", "triangle_bl", "HIT5", "XG3", "BL", {24, 26}, 40},
    {BLOCK_TRIANGLE_LR, "triangle_lowr", "triangle_br", "HIT6", "XG4", "BR", {60, 26}, 40},
    {BLOCK_DOUBLE, "double", "normal", "HIT1", "XG1", "JB"},
    {BLOCK_STRIP, "strip", "strip", "HIT4", "XG2", "BIG", {84, 42}, 0},
    {BLOCK_MOVING, "move", "normal", "HIT2", "XG1", "YD"},
    {BLOCK_CHEST, "ads", "normal", "HITCH", "XG1", "PT"},
    {BLOCK_GEMS, "gem", "normal", "HITGE", "XG1", "PT"},
};
// Golden and lucky lend only a face, a hit flash and a shatter. Type, shadow, shine and label
// place still come from the block's own shape, so the other fields here are not read.
constexpr Look kGolden{BLOCK_FREE, "gold", "", "HITG", "", "JZ"};
constexpr Look kLucky{BLOCK_FREE, "lucky", "", "HITL", "", "XY"};

// The format is filled with the numbers from 1 to `last`. With the default time, 28 frames take
// 0.56 s.
struct FrameRun {
    const char* name;
    const char* format;
    int last;
    float frameTime = kFrameTime;
    bool restore = false;
};

constexpr FrameRun kFrameRuns[] = {
    {"DG1", "knifelight_b_%d.png", 5, 0.04f},
    {"DG2", "knifelight_g_%d.png", 5, 0.04f},
    {"DG3", "knifelight_v_%d.png", 5, 0.04f},
    {"DG4", "knifelight_y_%d.png", 5, 0.04f},
    {"XG1", "bricklight_normal_%d.png", 28, kFrameTime, true},
    {"XG2", "bricklight_strip_%d.png", 28, kFrameTime, true},
    {"XG3", "bricklight_triangle_lowl_%d.png", 16, kFrameTime, true},
    {"XG4", "bricklight_triangle_lowr_%d.png", 28, kFrameTime, true},
    {"XG5", "bricklight_triangle_upl_%d.png", 28, kFrameTime, true},
    {"XG6", "bricklight_triangle_upr_%d.png", 16, kFrameTime, true},
    {"XGD", "destroyed_%d.png", 18, kFrameTime, true},
    {"NUMD", "lucky_double_%d.png", 11},
    {"NUMH", "lucky_halve_%d.png", 11},
    {"CRINUM", "crit_%d.png", 6, 0.03f},
    {"GOLDLACK", "gold_lack_%d.png", 12},
};

// The keys are what `Look::shatter` names. Each one becomes two animations, so "PT" gives "PT_D1"
// and "PT_D2".
constexpr std::pair<const char*, const char*> kShatters[] = {
    {"BIG", "cfxz_%d.png"},     {"BL", "sanjiao_a_%d.png"},  {"BR", "sanjiao_b_%d.png"}, {"TL", "sanjiao_c_%d.png"},
    {"TR", "sanjiao_d_%d.png"}, {"PT", "zkxz_hong_%d.png"},  {"YD", "zkxz_lv_%d.png"},   {"JB", "zkxz_yin_%d.png"},
    {"JZ", "zkxz_jin_%d.png"},  {"XY", "zkxz_caise_%d.png"},
};

const Look& lookOf(NumberBlock::BlockDirection direction) {
    // The enum value is the index, so a new direction needs a row at the same place in the table.
    // A missing or misplaced row would give blocks the wrong look or read past the end.
    return kLooks[static_cast<size_t>(direction)];
}

// The face "normal" with the suffix "_hit" gives "play_brick_normal_hit.png".
std::string faceFrame(const Look& look, const char* suffix = "") {
    return std::string("play_brick_") + look.face + suffix + ".png";
}

void buildHitFlash(const Look& look) {
    // The plain face comes second, so the flash ends on the block's usual look.
    publicAnimation(look.hit, {faceFrame(look, "_hit"), faceFrame(look)}, kFrameTime);
}

}  // namespace

// The direction must be set and the count label made before this runs, as both are used straight
// away.
void NumberBlock::setupGraph() {
    const Look& look = lookOf(direction);
    setType(look.type);
    countLabel->setPosition(look.labelPosition);
    countLabel->setFixedWidth(look.labelWidth);
    if (direction == BlockDirection::Strip) {
        // A strip is two cells wide and one high, and its label sits at x = 84, twice the 42 of a
        // single cell.
        setSizeForGrid({2, 1});
        setBlockSize({2 * getGridSize().width, getGridSize().height});
    }
    loadGraph();
}

// This can run again after the block turns golden or lucky: the face is set anew, and the old
// shadow and shine are replaced, not doubled. A golden face wins over a lucky one, while the
// shadow keeps to the shape.
void NumberBlock::loadGraph() {
    const Look& shape = lookOf(direction);
    setSpriteFrame(faceFrame(goldenBlock ? kGolden : luckyBlock ? kLucky : shape));
    addShadow(std::string("play_brick_shadow_") + shape.shadow + ".png", -12, -12);
    preloadAnimation();
}

// The links give every block the same own names, such as "HIT" and "D1", so the effects can play
// them without knowing the shape. They are made before goXRay, which plays "XG".
void NumberBlock::preloadAnimation() {
    _buildPublicAnimations();
    const Look& shape = lookOf(direction);
    // A block that is both flashes gold, and breaks in the lucky colours.
    const std::string shatter = (luckyBlock ? kLucky : goldenBlock ? kGolden : shape).shatter;
    // When both flags are set, this links HITG, while D1 below leads to XY_D1.
    animLoader.privateAnimLinkToPublic("HIT", (goldenBlock ? kGolden : luckyBlock ? kLucky : shape).hit);
    animLoader.privateAnimLinkToPublic("XG", shape.shine);
    animLoader.privateAnimLinkToPublic("D1", shatter + "_D1");
    animLoader.privateAnimLinkToPublic("D2", shatter + "_D2");
    goXRay();
}

void NumberBlock::_buildPublicAnimations() {
    // The public animations are shared by all blocks and built once. The lucky flash is the last
    // one made, so finding it means that the rest are there. Whatever is added must be built
    // before it.
    if (AnimLoader::getPublicAnim(kLucky.hit)) return;
    for (const FrameRun& run : kFrameRuns)
        publicAnimation(run.name, run.format, 1, run.last, run.frameTime, run.restore);
    for (const auto& [name, format] : kShatters) _createDeathRollAnim(name, format);
    for (const Look& look : kLooks) buildHitFlash(look);
    buildHitFlash(kGolden);
    buildHitFlash(kLucky);
}

// Frames 1 to 15 are the burst, played once in 0.3 s. Frames 16 to 25 are the part that loops
// while the block falls. Each format therefore needs 25 pictures.
void NumberBlock::_createDeathRollAnim(const std::string& name, const std::string& format) {
    publicAnimation(name + "_D1", format, 1, 15, kFrameTime);
    publicAnimation(name + "_D2", format, 16, 25, kFrameTime);
}

void NumberBlock::addShadow(const std::string& frame, float dx, float dy) {
    removeShadow();
    shadow = addSprite(this, frame, getContentSize().centre() + Vec2(dx, dy));
    // The global order puts the shadow below everything drawn at order 0, so it does not cover
    // neighbouring blocks, although it is this block's child.
    shadow->setGlobalZOrder(-1);
}

void NumberBlock::removeShadow() {
    // The member is cleared in the same step, so no pointer to a removed shadow is left behind.
    removeChild(std::exchange(shadow, nullptr));
}

void NumberBlock::goXRay() {
    // A new call replaces the shine, so a block has one at most.
    stopXRay();
    Sprite* shine = addSprite(this, "", getContentSize().centre(), 10);
    shine->setName(kShineName);
    shine->setOpacity(160);
    // The pause is drawn once for each shine, 3, 4 or 5 whole seconds, and repeats unchanged.
    // Different draws keep the blocks from shining in step.
    const auto pause = static_cast<float>(Random::between(3, 5));
    // Hiding comes first, so nothing of the last pass shows during the pause.
    shine->runAction(RepeatForever::create(Sequence::create(Hide::create(), DelayTime::create(pause), Show::create(),
                                                            animLoader.getActionFromOwnAnim("XG"))));
}

void NumberBlock::stopXRay() {
    removeChildByName(kShineName);
}
