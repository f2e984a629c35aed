/*
 * Draws a bent, dotted line one corner at a time. addPoint cuts a stretch to the length allowed
 * and has addLine lay it out in a ShotLine. The phase left by one stretch places the first dot of
 * the next, so corners must come in order, and hideLines has to come before a new line.
 */
#include "game/play/scene/ShotLines.h"

#include "engine/render/Sprite.h"
#include "game/common/Sprites.h"

namespace {

/// After a bounce the last stretch may run this much over, so that its last dot does not flicker as the aim moves.
constexpr float kOvershoot = 13.5f;

}  // namespace

ShotLine* ShotLine::create() {
    return createRef<ShotLine>();
}

float ShotLine::setStartEndPoint(Vec2 start, Vec2 end, float phase) {
    direction = (end - start).getNormalized();
    length = start.distance(end);
    firstDot = start + direction * phase;

    // With a length of 50 and a phase of 5, this gives 3 dots, at 5, 25 and 45. The next stretch
    // then starts with a phase of 15, which makes 20 across the corner.
    const size_t count = length < phase ? 0 : static_cast<size_t>((length - phase) / kDotSpacing) + 1;
    for (; dots.size() > count; dots.pop_back()) dots.back()->removeFromParent();
    for (size_t i = 0; i < count; ++i) _createPoint(i);
    return count > 0 ? kDotSpacing - std::fmod(length - phase, kDotSpacing) : phase - length;
}

void ShotLine::_createPoint(size_t index) {
    if (index == dots.size()) dots.push_back(addSprite(this, "play_line.png", {}));
    dots[index]->setPosition(firstDot + direction * (kDotSpacing * static_cast<float>(index)));
}

float ShotLines::addPoint(Vec2 point, float maxLength) {
    if (vertices.empty()) {
        vertices.push_back(point);
        return 0;
    }
    const Vec2 previous = vertices.back();
    const float distance = previous.distance(point);
    if (distance > maxLength) {
        const float overshoot = vertices.size() >= 2 && phase < ShotLine::kDotSpacing / 2 ? kOvershoot : 0;
        point = previous + (point - previous) / distance * (maxLength + overshoot);
    }
    addLine(vertices.size() - 1, previous, point);
    vertices.push_back(point);
    // The overshoot is left out, so the caller's remaining length stays exact.
    return std::min(distance, maxLength);
}

void ShotLines::addLine(size_t index, Vec2 from, Vec2 to) {
    while (index >= lines.size()) addChild(lines.emplace_back(ShotLine::create()));
    phase = lines[index]->setStartEndPoint(from, to, index == 0 ? 0 : phase);
    lines[index]->setVisible(true);
}

// The first stretch stays visible, and the next addLine with index 0 moves it.
void ShotLines::hideLines() {
    vertices.clear();
    for (size_t i = 1; i < lines.size(); ++i) lines[i]->setVisible(false);
}
