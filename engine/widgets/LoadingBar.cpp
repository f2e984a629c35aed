/*
 * Shows progress by cutting a picture's texture rectangle and shrinking the sprite by the same
 * share. Loading a picture, changing the percentage and resizing all end in _refreshBar, so they
 * may come in whatever order. Without a picture, nothing is refreshed or drawn.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

SpriteFrame* findPicture(const std::string& name, LoadingBar::TextureSource source) {
    if (source == LoadingBar::TextureSource::SpriteFrame) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    return texture ? SpriteFrame::createWithTexture(texture) : nullptr;
}

}  // namespace

LoadingBar* LoadingBar::create() {
    return createRef<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, TextureSource source, float percent) {
    LoadingBar* loadingBar = create();
    loadingBar->loadTexture(name, source);
    loadingBar->setPercent(percent);
    return loadingBar;
}

LoadingBar::LoadingBar() : bar(Sprite::create()) {
    bar->setAnchorPoint(Anchor::kBottomLeft);
}

LoadingBar::~LoadingBar() = default;

void LoadingBar::loadTexture(const std::string& name, TextureSource source) {
    picture = findPicture(name, source);
    bar->setTexture(picture ? picture->getTexture() : nullptr);
    // Calls this class's override, which refreshes the bar; `picture` must be set by then. A
    // missing picture leaves the size as it was.
    if (picture) setContentSize(picture->getRect().size);
}

void LoadingBar::setPercent(float value) {
    // Written so that NaN, which fails the comparison, gives 0.
    percent = value > 0 ? std::min(value, 100.0f) : 0;
    _refreshBar();
}

void LoadingBar::setContentSize(Size size) {
    Widget::setContentSize(size);
    _refreshBar();
}

void LoadingBar::_refreshBar() {
    if (!picture) return;
    const float share = percent / 100;
    // At 25 percent, a picture of 200 by 20 in a content size of 400 by 40 is cut to its left 50
    // pixels and drawn 100 by 40.
    Rect part = picture->getRect();
    part.size.width *= share;
    bar->setTextureRect(part, picture->isRotated(), part.size);
    bar->setContentSize({getContentSize().width * share, getContentSize().height});
}

void LoadingBar::draw(Renderer& renderer, const Affine& toWorld) {
    if (!picture || percent == 0) return;
    // The bar is not a child and inherits nothing, so colour, opacity and order are copied before
    // each draw.
    bar->setColor(getDisplayedColor());
    bar->setOpacity(getDisplayedOpacity());
    bar->setGlobalZOrder(getGlobalZOrder());
    bar->draw(renderer, toWorld);
}
