/*
 * Checks the role figure at three levels: its drawn pixels, the order of its animations and the
 * place of its speech bubble. The pixel test compares screen points with the bare background,
 * while the animation tests read the current and queued names from the figure's SpineNode. The
 * bubble test steps frames by hand, because the first and second update give different positions.
 */
#include "core/GameUtils.h"
#include "core/VeltoGlobalSetting.h"
#include "engine/scene/Scheduler.h"
#include "game/common/Sheets.h"
#include "game/model/UserInfo.h"
#include "game/model/tables/RoleInfo.h"
#include "game/play/role/RoleBubble.h"
#include "game/play/role/SpineRole.h"
#include "support/PixelTest.h"
#include "ui/media/SpineNode.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class SpineRoleTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        VeltoGlobalSetting::gameInit();
    }

    SpineRole* addRole(int id) {
        SpineRole* role = SpineRole::createWithID(id, 1);
        role->setPosition(320, 200);
        scene()->addChild(role);
        return role;
    }
};

TEST_F(SpineRoleTest, EveryRoleHasAllPosesAndStandsLeftOfTheBall) {
    // Sampled before any role is in the scene, so it is the background that later pixels are
    // compared with.
    const Color3B empty = colorAt(260, 230);
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        SpineRole* role = addRole(id);
        // Order is free but the set is exact: an extra animation fails the test just as a missing
        // one does.
        EXPECT_THAT(role->getSpineNode()->getAnimList(),
                    UnorderedElementsAre("daiji", "zhanshi", "miaozhun", "miaozhun2", "faqiu", "jieqiu", "shibai",
                                         "daiji_zhanshi", "zhanshi_daiji", "miaozhun_miaozhun2", "miaozhun2_miaozhun",
                                         "miaozhun_faqiu", "faqiu_miaozhun", "faqiu_jieqiu", "miaozhun_jieqiu",
                                         "jieqiu_miaozhun", "miaozhun_shibai", "shibai_miaozhun"));
        role->goAimLoop(false);
        // The role stands at x 320. The point 60 to its left must be painted, and the one 10 to
        // its right, where the ball goes, must stay bare.
        EXPECT_THAT(colorAt(260, 230), testing::Not(IsColor(empty)));
        EXPECT_THAT(colorAt(330, 211), IsColor(empty));
        role->removeFromParent();
    }
}

TEST_F(SpineRoleTest, AQueuedLoopPlaysOnceAndTheLastOneForEverEvenUnderANewParent) {
    // The RefPtr keeps the role alive between removeFromParent() and addChild(), when no parent
    // holds it.
    const RefPtr<SpineRole> role = addRole(1);
    role->doShowWait();
    role->goWaitLoop();
    role->addAnimation(0, "daiji_zhanshi", false, 0);
    role->goShowLoop();
    role->removeFromParent();
    scene()->addChild(role);

    std::vector<std::string> played;
    for (int frame = 0; frame < 900; ++frame) {
        const std::string now = role->getSpineNode()->getCurrentAnimation();
        // Records changes only, so a loop that repeats adds one entry. The waiting loop therefore
        // shows up once between its two transitions, and "zhanshi" stays last however often it
        // repeats.
        if (played.empty() || played.back() != now) played.push_back(now);
        role->getScheduler()->update(kFrame);
    }
    EXPECT_THAT(played, ElementsAre("zhanshi_daiji", "daiji", "daiji_zhanshi", "zhanshi"));
}

TEST_F(SpineRoleTest, AWorriedRoleCalmsDownOnceBeforeItShoots) {
    SpineRole* role = addRole(1);
    const SpineNode* figure = role->getSpineNode();
    role->goAimLoop(true);
    EXPECT_EQ(figure->getCurrentAnimation(), "miaozhun_miaozhun2");
    EXPECT_THAT(figure->getQueuedAnimations(), ElementsAre("miaozhun2"));

    role->doAimShot();
    EXPECT_EQ(figure->getCurrentAnimation(), "miaozhun2_miaozhun");
    EXPECT_THAT(figure->getQueuedAnimations(), ElementsAre("miaozhun_faqiu"));

    // The calming transition is already playing, so a second call starts the shot at once and
    // leaves nothing queued, instead of calming the role again.
    role->doAimShot();
    EXPECT_EQ(figure->getCurrentAnimation(), "miaozhun_faqiu");
    EXPECT_THAT(figure->getQueuedAnimations(), ElementsAre());
}

TEST_F(SpineRoleTest, TheBubbleMovesWithTheSideItFacesAndTurnsAfter) {
    for (const std::string& sheet : sheetsOf(SheetSet::Game)) GameUtils::addPVRToTextureCache(sheet);
    struct Case {
        Vec2 rolePosition;
        bool mirrored;
        float firstX, secondX;  // a new bubble faces left until its first frame has placed it
    };
    // At x 330 the unmirrored bubble starts 70 to the left, 20 of which is the halved offset, and
    // then moves 100 to the right. At x 400 it starts at 330 and stays there.
    for (const Case& c :
         {Case{{330, 110}, false, 260, 360}, Case{{330, 110}, true, 420, 520}, Case{{400, 110}, false, 330, 330}}) {
        // The added half tells the mirrored case at 330 from the plain one, as 330.5 against 330.
        SCOPED_TRACE(c.rolePosition.x + (c.mirrored ? 0.5f : 0));
        // A copy, so the changed position does not reach the shared record in UserInfo. It stays
        // in scope until the role has left the scene.
        RoleInfo info = *UserInfo::getInstance()->findRole(1);
        info.position.x = 41;  // halved to 20
        SpineRole* role = SpineRole::createWithInfo(&info, 1);
        role->setPosition(c.rolePosition);
        if (c.mirrored) role->setRotation3D({0, 180, 0});
        scene()->addChild(role);
        Node* holder = Node::create();
        scene()->addChild(holder);
        role->createRoleBubbleToHolder(holder);
        // The cast is unchecked and relies on the bubble being the holder's first child.
        auto* bubble = static_cast<RoleBubble*>(holder->getChildren().front().get());
        role->showBubble();

        bubble->update(kFrame);
        EXPECT_EQ(bubble->getPositionX(), c.firstX);
        EXPECT_EQ(bubble->getPositionY(), 150);
        bubble->update(kFrame);
        EXPECT_EQ(bubble->getPositionX(), c.secondX);
        role->removeFromParent();
        holder->removeFromParent();
    }
}

}  // namespace
