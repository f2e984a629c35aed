/*
 * Checks what each node type takes from its record: the class made, the picture, the size and the
 * keys under 'EX' and 'User'. The fixture prepares small pictures whose size differs from the size
 * in the record, so a node's content size reveals which of the two it followed. Tests use build
 * when the node's state after loading is enough, and show when it has to live in the running
 * scene, for instance to advance actions or run frames. Both cast to the requested class and give
 * null for another one, so a typed build is itself a check of the class.
 */
#include <typeindex>

#include "LayoutTest.h"
#include "editor/EditorUserType.h"
#include "engine/render/Animation.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Layout.h"
#include "ui/bars/VeltoLoadingBar.h"
#include "ui/buttons/SpriteButtonZooming.h"
#include "ui/buttons/StretchButton.h"
#include "ui/media/AnimLoader.h"
#include "ui/media/GhostSpine.h"
#include "ui/media/SpineNode.h"
#include "ui/particles/ParticleNode.h"
#include "ui/scroll/ScrollContainer.h"
#include "ui/scroll/ScrollInnerContainerRecycled.h"
#include "ui/text/NumberAtlas.h"
#include "ui/text/VeltoEditBoxSuit.h"
#include "ui/text/VeltoLabel.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class LayoutTypes : public LayoutTest {
protected:
    // Must differ from kRecord, as the tests tell by the size whether the picture or the record
    // decided.
    static constexpr Size kPicture{30, 20};
    static constexpr Size kRecord{90, 60};
    // These prefixes end in a comma, so another member has to follow them.
    static inline const std::string kOnFrame = "'ISP':'1','FN':'box.png','SW':'90','SH':'60',";
    static inline const std::string kOnTexture = "'ISP':'0','TN':'loose.png','SW':'90','SH':'60',";
    static inline const std::string kNoPicture = "'ISP':'1','TN':'','SW':'90','SH':'60',";

    void SetUp() override {
        // The base opens the scratch assets, which has to happen before pictures are written to
        // them.
        LayoutTest::SetUp();
        for (const char* name : {"box.png", "blank_box.png", "down.png"}) ScratchAssets::addFrame(name, 30, 20);
        assets.writePicture("loose.png", 30, 20);
        assets.writePicture("off.png", 30, 20);
    }
};

TEST_F(LayoutTypes, EachTypeMakesItsClassFromAFrameATextureOrNothing) {
    const struct {
        std::string type;
        std::type_index made;
        // True for types that take the size of their picture. They fall back to the record's size
        // when there is no picture, and the other types use the record's size in each case.
        bool sizedByPicture = false;
    } rows[] = {
        {"Sprite", typeid(Sprite), true},
        {"Scale9Sprite", typeid(Scale9Sprite)},
        {"SpriteButton", typeid(SpriteButton), true},
        {"StretchButton", typeid(StretchButton)},
        {"SpriteButtonRedPoint", typeid(SpriteButtonRedPoint), true},
        {"StretchButtonRedPoint", typeid(StretchButtonRedPoint)},
        {"LoadingBar", typeid(LoadingBar)},
        {"VeltoLoadingBar", typeid(VeltoLoadingBar)},
        {"EditBox", typeid(EditBox)},
        {"VeltoEditBoxSuit", typeid(VeltoEditBoxSuit)},
        {"ClippingNode", typeid(ClippingNode)},
        {"ClippingRectangleNode", typeid(ClippingRectangleNode)},
        {"ScrollContainer", typeid(ScrollContainer)},
        {"Layout", typeid(Layout)},
        {"GhostSpine", typeid(GhostSpine)},
    };
    for (const auto& row : rows) {
        for (const std::string& image : {kOnFrame, kOnTexture, kNoPicture}) {
            SCOPED_TRACE(image + row.type);
            Node* node = show(image + "'Type':'" + row.type + "','EX':{'EFS':'20'}");
            ASSERT_NE(node, nullptr);
            // typeid compares the exact class, so a subclass or a base made by mistake fails here,
            // where a dynamic_cast might let it through.
            EXPECT_EQ(row.made, typeid(*node));
            EXPECT_EQ(node->getContentSize(), row.sizedByPicture && image != kNoPicture ? kPicture : kRecord);
        }
    }
    // The 45 nodes, 15 types with three images each, are all in the scene by now, so this also
    // runs them for real.
    runFrames();
}

TEST_F(LayoutTypes, UserTypesReplaceTheNodeAndTheGamesKeepTheirOwnLooks) {
    // 'ToT' decides the class even though the record's 'Type' is the neutral 'Node', and the
    // picture from the record is still applied.
    EXPECT_EQ(build<SpriteButtonZooming>(kOnFrame + "'ToT':'SpriteButtonZooming'")->getContentSize(), kPicture);

    EditorUserType::registerGameType("Chest", [] { return SpriteButton::create("down.png"); });
    // A node from a registered game type keeps the frame it was created with, down.png and not the
    // record's box.png. It still takes the record's size and children.
    auto* chest = build<SpriteButton>(kOnFrame + "'Type':'SpriteButton','ToT':'Chest'," + children({record("lid")}));
    EXPECT_EQ(chest->getSpriteFrame(), SpriteFrameCache::getInstance()->findSpriteFrame("down.png"));
    EXPECT_EQ(chest->getContentSize(), kRecord);
    EXPECT_EQ(chest->getChildrenCount(), 1);
    EXPECT_EQ(chest->getUserData(), nullptr);

    EditorUserType::registerGameType("Failing", [] { return nullptr; });
    // When the factory gives null, the loader falls back to 'Type', so the result is a Sprite.
    EXPECT_NE(build<Sprite>("'Type':'Sprite','ToT':'Failing'"), nullptr);
}

TEST_F(LayoutTypes, ALabelTakesItsTextStyleAndBox) {
    auto* label = build<VeltoLabel>(
        "'Type':'VeltoLabel','SW':'300','SH':'80','EX':{'ETI':'skill_name_1','ET':'no','EFP':'ui/cfont.ttf','EFS':31,"
        "'ETC':'01020304','ETH':'Right','ETV':'B'},'User':{'F_TShwX':'1','F_TShwY':'-2','C4_ShwC':'050607ff',"
        "'U_LineS':'3','C4_LineC':'08090aff','B_WRAP':'0','F_TMaxW':'250','F_TMarX':'2','F_TMarY':'4','B_TUSW':'1',"
        "'B_TUSH':'1','F_TNorY':'0.75'}");
    // A text ID wins over literal text: 'ET' is "no" and must not show.
    EXPECT_EQ(label->getString(), DataCoder::getStringByTextID("skill_name_1"));
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "ui/cfont.ttf");
    EXPECT_EQ(label->getTTFConfig().fontSize, 31);
    // Colours are hex pairs in the order red, green, blue, alpha, so '01020304' is (1, 2, 3, 4).
    EXPECT_EQ(label->getTextColor(), Color4B(1, 2, 3, 4));
    // Alignments may be a whole word, as here, or a single letter, as the 'B' that gives Bottom.
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Right);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::Bottom);
    EXPECT_EQ(label->getShadowOffset(), Size(1, -2));
    EXPECT_EQ(label->getShadowColor(), Color4B(5, 6, 7, 255));
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_EQ(label->getOutlineColor(), Color4B(8, 9, 10, 255));
    EXPECT_FALSE(label->isWrapEnabled());
    EXPECT_EQ(Vec2(label->getAdditionalKerning(), label->getLineSpacing()), Vec2(2, 4));
    EXPECT_EQ(label->getContentSize(), Size(300, 80));
    // Only the Y part is in the record, so X stays 0.
    EXPECT_EQ(label->getNormalizedPosition(), Vec2(0, 0.75f));

    label =
        build<VeltoLabel>("'Type':'VeltoLabel','EX':{'ET':'A long line of text','EFS':'30'},'User':{'F_TFixW':'50'}");
    // The bounding box includes the node's scale, so this holds whatever width the font gives the
    // text. The tolerance covers rounding in that scale.
    EXPECT_NEAR(label->getBoundingBox().size.width, 50, 0.1f);
}

TEST_F(LayoutTypes, AButtonTakesItsPicturesTitleAndFeel) {
    auto* button = show<SpriteButton>(kOnFrame +
                                      "'Type':'SpriteButton','X':'100','Y':'100','EX':{'EIT1':'loose.png',"
                                      "'EIF1':'down.png','EIT2':'off.png','ET':'Go','EFS':'20'},"
                                      "'User':{'F_PSca':'0.5','B_SMSC':'0','U_Ble':'3','B_AAT':'0'}");
    EXPECT_EQ(button->getTitleLabel()->getString(), "Go");
    // The centre of the 30 by 20 picture, not of the 90 by 60 record.
    EXPECT_EQ(button->getTitleLabel()->getPosition(), Vec2(15, 10));
    EXPECT_EQ(button->getBlendFunc(), Blend::kAdditive);
    EXPECT_FALSE(button->getTexture()->isAntiAliased());
    button->switchToPress();
    // The pressed picture is the frame from 'EIF1'. The texture in 'EIT1' has to be named beside
    // it, as the next button shows.
    EXPECT_EQ(button->getSpriteFrame(), SpriteFrameCache::getInstance()->findSpriteFrame("down.png"));
    const Texture2D* pressed = button->getTexture();
    button->setEnabled(false);
    EXPECT_NE(button->getTexture(), pressed);
    // 'B_AAT' of 0 turned smoothing off for the normal texture, so a smooth texture cannot be that
    // one. Together with the line above, this leaves the disabled picture from 'EIT2'.
    EXPECT_TRUE(button->getTexture()->isAntiAliased()) << "not the normal picture either";

    button = show<SpriteButton>(kOnFrame + "'Type':'SpriteButton','EX':{'EIF1':'down.png'},'User':{'F_PSca':'0.5'}");
    button->switchToPress();
    // With no pressed picture the button zooms instead: a scale of 1 with 'F_PSca' of 0.5 gives
    // 1.5.
    EXPECT_EQ(button->getScale(), 1.5f) << "a frame without its texture is no pressed picture";
    // Without 'ET' no title label is made, so the button has no child.
    EXPECT_EQ(button->getChildrenCount(), 0);

    auto* dotted =
        show<SpriteButtonRedPoint>(kOnFrame + "'Type':'SpriteButtonRedPoint'," + children({record("red_point")}));
    runFrames(2);
    // The button must adopt the child built from the record under this name, not one of its own.
    EXPECT_EQ(dotted->getRedPoint(), dotted->getChildByName("red_point"));
}

TEST_F(LayoutTypes, ASpriteLoopsTheFramesThatItsRecordNames) {
    // Each frame is as wide as its number, so the content width tells which frame is showing.
    for (int number = 1; number <= 4; ++number) ScratchAssets::addFrame(fmt::format("run_{}.png", number), number);
    ScratchAssets::addFrame("run_01.png");
    const auto animated = [&](const std::string& user) {
        // The number in 'FN' is replaced by each frame's number without padding: run_01.png leads
        // to run_1.png, run_2.png and so on. The nodes go into the scene because actions do not
        // advance outside it.
        return show("'Type':'Sprite','ISP':'1','FN':'run_01.png','User':{'F_AnimI':'0.1'," + user + "}");
    };
    Node* range = animated("'S_Anim':'4-1','S_AnimN':'run','I_AnimT':'9'");
    // The name 'run' already has an animation, so this record plays the existing 4-1 and its own
    // '1-2' is ignored.
    Node* reused = animated("'S_Anim':'1-2','S_AnimN':'run'");
    Node* listed = animated("'S_Anim':'1,2'");
    // At 0.1 seconds a frame, 0.55 falls in the middle of the sixth step, away from a boundary.
    // The range 4, 3, 2, 1, 4, 3 is then at 3, and the list 1, 2, 1, 2, 1, 2 is at 2.
    runSeconds(0.55f);
    EXPECT_EQ(range->getContentSize().width, 3);
    EXPECT_EQ(reused->getContentSize().width, 3);
    EXPECT_EQ(listed->getContentSize().width, 2);
    EXPECT_NE(range->getActionByTag(9), nullptr);

    // None of these may start an action: a single number, a range without an end, a range far too
    // long to build, and one that 'B_OLCA' only stores for later use.
    for (const char* still : {"'S_Anim':'4'", "'S_Anim':'4-'", "'S_Anim':'1-2000000000'",
                              "'S_Anim':'1-3','S_AnimN':'later','B_OLCA':'1'"}) {
        EXPECT_EQ(animated(still)->getNumberOfRunningActions(), 0) << still;
    }
    // The last record above started nothing, but its three frames are available under the name.
    EXPECT_THAT(AnimLoader::getPublicAnim("later")->getFrames(), SizeIs(3));
}

TEST_F(LayoutTypes, DigitsComeFromTheFramesBesideTheRecords) {
    auto* digits = build<NumberAtlas>(
        "'Type':'NumberAtlas','ISP':'1','FN':'task_number_5.png','PN':'obj/public_obj.plist',"
        "'TN':'obj/public_obj.pvr.ccz','EX':{'ET':'120','ETC':'0a0b0c'},'User':{'F_TMarg':'100','F_TMaxW':'210'}");
    // The digit in the record's frame name becomes the placeholder for every other digit.
    EXPECT_EQ(digits->getCharMapFormat(), "task_number_%c.png");
    EXPECT_EQ(digits->getTextColor(), Color3B(10, 11, 12));
    // The text is scaled to fit 'F_TMaxW', which again shows in the bounding box.
    EXPECT_NEAR(digits->getBoundingBox().size.width, 210, 0.1f);
}

TEST_F(LayoutTypes, ContainersTakeTheirKeys) {
    auto* scroll = build<ScrollContainer>(kNoPicture +
                                          "'Type':'ScrollContainer','User':{'B_REC':'1','F_INSW':200,"
                                          "'F_INSH':'300','U_DIR':'2','B_BOUN':'0','U_SMX':'3'}");
    EXPECT_NE(dynamic_cast<ScrollInnerContainerRecycled*>(scroll->getInnerContainer()), nullptr);
    // The width is a JSON number and the height a string; both forms are read.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(200, 300));
    EXPECT_EQ(scroll->getDirection(), ScrollContainer::Direction::Vertical);
    EXPECT_EQ(scroll->getInnerContainerMoveConfig().overscrollY, 0);
    EXPECT_EQ(scroll->getInnerContainer()->getMaxCellsCountInX(), 3);
    scroll = build<ScrollContainer>("'Type':'ScrollContainer','User':{'U_DIR':'5'}");
    // 5 matches no direction, and the container then does not scroll either way.
    EXPECT_EQ(scroll->getDirection(), ScrollContainer::Direction::None);

    auto* panel = build<Layout>("'Type':'Layout','User':{'C4_BgC':'01020380','B_DCLP':'1','B_CLIP':'1','B_TOCH':'1'}");
    // The fourth hex pair goes to the separate opacity: 80 is 128.
    EXPECT_EQ(Color4B(panel->getBackGroundColor(), panel->getBackGroundColorOpacity()), Color4B(1, 2, 3, 128));
    EXPECT_EQ(panel->getClippingType(), Layout::ClippingType::Scissor);
    EXPECT_TRUE(panel->isClippingEnabled() && panel->isTouchEnabled());

    auto* clip = build<ClippingNode>(kOnFrame + "'Type':'ClippingNode','User':{'B_INVT':'1','B_SC9':'1'}");
    EXPECT_EQ(clip->getAlphaThreshold(), 0);
    EXPECT_TRUE(clip->isInverted());
    // 'B_SC9' stretches the stencil from the picture's 30 by 20 to the record's 90 by 60, with its
    // corner at the origin.
    EXPECT_EQ(clip->getStencil()->getBoundingBox(), Rect(Vec2(), kRecord));
}

TEST_F(LayoutTypes, EditBoxesTakeTheirKeys) {
    const std::string keys =
        "'EX':{'ET':'12','EFS':'21','ETC':'010203ff','ETH':'C','EIT2':'off.png'},'User':{"
        "'U_TMaxW':'4','S_PhT':'age','C4_PhC':'040506ff','U_IputM':'2','U_IputF':'0','F_SMrgX':'7'}";
    auto* plain = build<EditBox>(kOnTexture + "'Type':'EditBox'," + keys);
    // The keys name a disabled picture and no pressed one, and the gap must not be filled from
    // another picture.
    EXPECT_EQ(plain->getPressedImage(), nullptr);
    EXPECT_NE(plain->getDisabledImage(), nullptr);
    EXPECT_EQ(plain->getInputMode(), EditBox::InputMode::Numeric);
    // 0 is a real value here, not the same as a missing key.
    EXPECT_EQ(plain->getInputFlag(), EditBox::InputFlag::Password);

    auto* suit = build<VeltoEditBoxSuit>(kOnFrame + "'Type':'VeltoEditBoxSuit'," + keys);
    EXPECT_EQ(suit->getSideMargin().width, 7);
    EXPECT_EQ(static_cast<int>(suit->getInputMode()), 2);
    EXPECT_EQ(suit->getEditBox()->getTextHorizontalAlignment(), TextHAlignment::Center);

    // The suit passes the text keys on to the edit box inside it, so both fields must end up
    // alike.
    for (const TextField* field : std::initializer_list<TextField*>{plain, suit->getEditBox()}) {
        EXPECT_EQ(field->getString(), "12");
        EXPECT_EQ(field->getFontSize(), 21);
        EXPECT_EQ(field->getTextColor(), Color4B(1, 2, 3, 255));
        EXPECT_EQ(field->getPlaceHolder(), "age");
        EXPECT_TRUE(field->isMaxLengthEnabled() && field->getMaxLength() == 4);
    }
}

TEST_F(LayoutTypes, SkeletonsStartTheirAnimationsInOrderOfKey) {
    assets.writeSkeleton("figure");
    // Keys are ordered as numbers, so 9 comes before 10 although "10" sorts first as text. '9' and
    // '09' are the same number and the first is kept, so "walk" plays and a single "idle" waits
    // behind it.
    const std::string keys = kNoPicture +
                             "'User':{'B_GHO':'1'},'EX':{'S':{'P':'figure','L':{"
                             "'10':{'N':'idle','A':'1','R':'1'},'9':{'N':'walk'},'09':{'N':'idle'}}}},";
    auto* ghost = build<GhostSpine>(keys + "'Type':'GhostSpine'");
    EXPECT_NE(ghost->getSprite(), nullptr);
    for (SpineNode* skeleton : {ghost->getSpineNode(), build<SpineNode>(keys + "'Type':'SpineNode'")}) {
        EXPECT_EQ(skeleton->getCurrentAnimation(), "walk");
        EXPECT_THAT(skeleton->getQueuedAnimations(), ElementsAre("idle"));
    }
    // A SpineNode without a skeleton is not made at all, while a GhostSpine is, and it has to
    // survive frames with nothing to draw from.
    EXPECT_EQ(build("'Type':'SpineNode'"), nullptr);
    EXPECT_TRUE(show<GhostSpine>("'Type':'GhostSpine','User':{'B_GHO':'1'}")->isGhostEnabled());
    runFrames(2);
}

TEST_F(LayoutTypes, ParticlesTakeTheirPresetAndPositionType) {
    const std::string preset = "'Type':'ParticleNode','EX':{'P':{'24':'17','3':'1'}},";
    auto* particles = build<ParticleNode>(preset + "'User':{'U_PTYP':'2','B_AREM':'1'}");
    // Entry '24' of the preset sets the number of particles, here given as text.
    EXPECT_EQ(particles->getTotalParticles(), 17);
    EXPECT_EQ(particles->getPositionType(), ParticleNode::PositionType::Grouped);
    EXPECT_TRUE(particles->isAutoRemoveOnFinish());
    // 7 is outside the known position types and falls back to Free.
    EXPECT_EQ(build<ParticleNode>(preset + "'User':{'U_PTYP':'7'}")->getPositionType(),
              ParticleNode::PositionType::Free);
}

}  // namespace
