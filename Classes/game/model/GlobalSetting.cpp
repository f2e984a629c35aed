/*
 * Measures the view's height over its width, picks the matching row of a small table, and copies
 * that row into the shared layout values before setting the view's design resolution.
 */
#include "game/model/GlobalSetting.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace {

struct ScreenFit {
    float tallerThan;  // height over width
    float designHeight;
    ResolutionPolicy policy;
    float rows;
    float gridBottom;
    int widescreenMode;
};

// Sorted from tall to short, because the first row that fits wins: a 640 by 960 frame has shape
// 1.5 and falls through to the last row, with 7 grid rows.
constexpr ScreenFit kScreenFits[] = {
    {1.775f, 1136, ResolutionPolicy::ShowAll, 9, 126, 0},
    {1.68125f, 1136, ResolutionPolicy::FixedWidth, 9, 126, 0},
    {1.5875f, 1076, ResolutionPolicy::FixedWidth, 8, 136, 1},
    {0, 980, ResolutionPolicy::ExactFit, 7, 120, 2},
};

}  // namespace

void GlobalSetting::refreshResolution() {
    View* view = Director::getInstance()->getView();
    const float shape = view->getFrameSize().height / view->getFrameSize().width;
    // The search leaves out the last row, so finding nothing yields that row and the result can
    // always be dereferenced.
    const ScreenFit& fit = *std::find_if(std::begin(kScreenFits), std::end(kScreenFits) - 1,
                                         [shape](const ScreenFit& row) { return shape > row.tallerThan; });
    GS_DESIGN_SIZE.height = fit.designHeight;
    GS_GRID_COUNT_IN_MAP.height = fit.rows;
    GS_GRID_LAYER_FROM_BOTTOM = fit.gridBottom;
    GS_IS_WIDESCREEN_MODE = fit.widescreenMode;
    view->setDesignResolutionSize(GS_DESIGN_SIZE.width, GS_DESIGN_SIZE.height, fit.policy);
}
