// A volley in a dense grid, timed frame by frame: its logic without drawing against the physics step inside it, and
// its drawn frames from the release to the next aim, the save at the end of the turn included.
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>

#include "FrameTimes.h"
#include "GameApplication.h"
#include "GameBench.h"
#include "ProbeReport.h"
#include "core/DataCoder.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/views/WindowView.h"
#include "game/model/BlockType.h"
#include "game/model/GlobalSetting.h"
#include "game/model/UserInfo.h"
#include "game/model/save/SavedGame.h"
#include "game/play/balls/BaseBall.h"
#include "game/play/scene/KKPumletScene.h"
#include "host/DesktopLaunch.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60;
/// Frames that the game gets to come up and settle before a volley, and for a turn to end.
constexpr int kPatienceFrames = 60 * 120;
/// The grid's counts are far beyond what a volley breaks, so that it stays dense.
constexpr int kBlockCount = 1'000'000;
/// Almost straight up from the hand, through the hole in the cage's floor. Whether a ball stays up for long or comes
/// straight back depends on the smallest difference in where it goes in, so a probe whose balls come back tries
/// again with the next of these.
constexpr float kShotsAcross[] = {5, 12, -5, 8, -12, 3, 15, -8, 10, -3, 18, -15, 1, -10, 6, -18};
/// By then, balls of a volley that is to fill the cage have hardly begun to come back.
constexpr int kCheckFrames = 300;
/// So many balls in the hand for each one wanted in the air: most of a volley is back before the last ball leaves.
constexpr int kVolleyPerBallInFlight = 4;
/// A layer deep into the game, with a background of its own.
constexpr int kLayer = 400;

/// The grid, from the top row down: squares (#), a triangle with its slope to the lower right (q), and free cells (.).
/// The balls go up through the hole in the lowest row; the triangle over it turns them aside, and they stay up among
/// the squares for many seconds each. Rows 0 and 1 stay free, so that the row that comes at the end of the turn ends
/// no game.
constexpr const char* kCage[] = {
    ".#.#.#.",  //
    ".......",  //
    ".#.#.#.",  //
    ".......",  //
    ".......",  //
    "...q...",  //
    "###.###",  //
};

std::vector<LevelBlockData> denseGrid() {
    std::vector<LevelBlockData> blocks;
    const auto top = static_cast<int>(GlobalSetting::GS_GRID_COUNT_IN_MAP.height) - 1;
    for (int line = 0; line < static_cast<int>(std::size(kCage)); ++line) {
        for (int column = 0; kCage[line][column]; ++column) {
            const char cell = kCage[line][column];
            if (cell == '.') continue;
            blocks.push_back({.column = static_cast<int8_t>(column),
                              .row = static_cast<int8_t>(top - line),
                              .type = cell == 'q' ? BLOCK_TRIANGLE_UL : BLOCK_SQUARE,
                              .originalCount = kBlockCount,
                              .restCount = kBlockCount});
        }
    }
    return blocks;
}

/// A player deep into an endless game, who left it in play: the next start goes straight back into it.
void leaveGameInPlay(int balls) {
    UserInfo* user = UserInfo::getInstance();
    user->breakFirstGame();
    user->setGameMode(GameMode::Endless);
    user->setToHomePageType(HomePageType::InPlay);
    user->setMaxLevel(kLayer);
    DataCoder::getInstance()->saveValue("StartPlot", 1);
    DataCoder::getInstance()->saveValue("StartGuide", 1);
    UserDefault::getInstance()->setBoolForKey("HAS_SHOWED_GUIDE", true);

    SavedGame save;
    save.level = {.handBalls = balls,
                  .handX = GlobalSetting::GS_DESIGN_SIZE.width / 2,
                  .layer = kLayer,
                  .revivesLeft = 1,
                  .bestLayerAtStart = kLayer,
                  .ballId = user->getBallID(),
                  .backgroundOrder = "1234"};
    save.blocks = denseGrid();
    FileUtils* files = FileUtils::getInstance();
    files->writeFile(files->getWritablePath() + "li.dat", save.encode());
}

class VolleyProbe {
public:
    explicit VolleyProbe(View& view) : view(view), director(*Director::getInstance()) {}

    /// False when the game never got there.
    bool waitForAim() {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            if (KKPumletScene* game = UserInfo::getInstance()->getGameScene(); game && game->canAim()) return true;
            drawnFrame();
        }
        return false;
    }

    /// Fires the volley almost straight up, and measures it in frames that take turns: one without drawing, for the
    /// logic, and one drawn, as the player sees it. The logic counts while `balls` to half as many again are in the
    /// air; the drawn frames, from the release to the next aim.
    void measure(int balls, int frames, int attempt, ProbeReport& report) {
        KKPumletScene* game = UserInfo::getInstance()->getGameScene();
        game->setShotPos(game->getHandPos() + Vec2(kShotsAcross[attempt % std::size(kShotsAcross)], 100));
        game->startAutoShot();

        FrameTimes logic, physics, drawn;
        size_t mostInFlight = 0;
        int drawCalls = 0;
        int measured = 0;
        const auto inBand = [&] {
            const size_t flying = game->getFlyingBalls().size();
            return flying >= static_cast<size_t>(balls) && flying <= static_cast<size_t>(balls) * 3 / 2;
        };
        for (int frame = 0; measured < frames && frame < kPatienceFrames; ++frame) {
            const bool counted = inBand();
            const double milliseconds = undrawnFrame();
            mostInFlight = std::max(mostInFlight, game->getFlyingBalls().size());
            const int shot = kVolleyPerBallInFlight * balls - game->getRestBallsCount();
            if (frame == kCheckFrames / 2 && 5 * game->getFlyingBalls().size() < 4 * static_cast<size_t>(shot)) break;
            if (counted) {
                logic.add(milliseconds);
                physics.add(1000 * game->getLastStepSeconds());
                ++measured;
            }
            drawn.add(drawnFrame());
            if (counted) drawCalls = std::max(drawCalls, director.getRenderer().getDrawCalls());
        }
        report.add("balls_in_flight", static_cast<double>(mostInFlight));
        report.add("frames_in_flight", measured);
        if (measured == 0) return;

        // The rest of the turn goes as when the player keeps calling the balls back; then a row comes, and the game
        // is saved.
        int turnFrames = 0;
        for (; !game->canAim() && turnFrames < kPatienceFrames; ++turnFrames) {
            for (BaseBall* ball : std::vector(game->getFlyingBalls())) game->returnBall(ball, true);
            undrawnFrame();
            drawn.add(drawnFrame());
        }
        report.add("turn_ended", game->canAim() ? 1 : 0);
        report.add("logic_ms", logic.median());
        report.add("physics_ms", physics.median());
        report.add("draw_calls", drawCalls);
        report.add("drawn_median_ms", drawn.median());
        report.add("drawn_p99_ms", drawn.percentile(0.99));
        report.add("drawn_within_a_60th", drawn.shareWithin(1000 * kFrameSeconds));
    }

private:
    /// In milliseconds, as the others.
    double undrawnFrame() {
        director.getRenderer().setDrawingEnabled(false);
        const double milliseconds = FrameTimes::time([&] {
            view.pollEvents();
            director.runFrame(kFrameSeconds);
        });
        director.getRenderer().setDrawingEnabled(true);
        return milliseconds;
    }

    double drawnFrame() {
        return FrameTimes::time([&] {
            view.pollEvents();
            director.runFrame(kFrameSeconds);
            view.swapBuffers();
            glFinish();
        });
    }

    View& view;
    Director& director;
};

}  // namespace

int runVolleyProbe(int balls, int frames, int attempt, const std::string& dataFolder) {
    Random::seed(1);
    GameApplication application;
    DesktopLaunch launch(dataFolder);
    if (!launch.getProblem().empty()) return ProbeReport::fail(launch.getProblem());

    std::string problem;
    WindowView* window = WindowView::create({.title = GameApplication::kTitle,
                                             .frameSize = GlobalSetting::GS_MAX_DESIGN_SIZE,
                                             .waitForRefresh = false,
                                             .attributes = application.glContextAttributes()},
                                            &problem);
    if (!window) return ProbeReport::fail(problem);
    // The player closes the page that the start shows.
    launch.start(application, window, {}).getScript().page = HostScript::Ad::Skip;
    // Before the loading scene's first frame, which is when it looks for a game to go back to.
    leaveGameInPlay(kVolleyPerBallInFlight * balls);

    ProbeReport report;
    VolleyProbe probe(*window);
    if (!probe.waitForAim()) return ProbeReport::fail("the saved game never came to an aim");
    probe.measure(balls, frames, attempt, report);
    report.add("peak_mb", ProbeReport::peakMegabytes());
    report.add("resident_mb", ProbeReport::residentMegabytes());
    return 0;
}
