/*
 * Records quads in batches, each of which names the clip or stencil it belongs to. `reset` must
 * come first, as it opens the root clip that `add`, `pushBox` and `beginStencil` read. Clips are
 * appended and stay until the next `reset`, while `openClips` is the stack of indices into them,
 * so a batch's owner stays valid after its clip is popped. `sort` comes last and rebuilds the
 * shown batches in draw order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace {

void clear(DrawList::Batches& list) {
    list.quads.clear();
    list.batches.clear();
}

bool canGrow(const DrawList::Batch& batch, const Material& material, float globalZ, int owner) {
    return batch.texture.get() == material.texture && batch.shader.get() == material.shader &&
           batch.blend == material.blend && batch.globalZ == globalZ && batch.owner == owner &&
           batch.count < DrawList::kMaxQuadsPerBatch;
}

void append(DrawList::Batches& list, const Material& material, float globalZ, int owner, std::span<const Quad> quads) {
    while (!quads.empty()) {
        if (list.batches.empty() || !canGrow(list.batches.back(), material, globalZ, owner)) {
            list.batches.push_back(
                {material.texture, material.shader, material.blend, globalZ, owner, list.quads.size(), 0});
        }
        DrawList::Batch& batch = list.batches.back();
        // A run may be split: 20000 quads added to an empty list make a batch of 16384 and one of
        // 3616.
        const size_t taken = std::min(quads.size(), DrawList::kMaxQuadsPerBatch - batch.count);
        list.quads.insert(list.quads.end(), quads.begin(), quads.begin() + taken);
        batch.count += taken;
        quads = quads.subspan(taken);
    }
}

Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    // Boxes that do not meet give a size of 0, not a negative one: for x 0..10 and 20..30, left is
    // 20 and the width is max(0, 10 - 20) = 0.
    return Rect(left, bottom, std::max(0.f, std::min(a.getMaxX(), b.getMaxX()) - left),
                std::max(0.f, std::min(a.getMaxY(), b.getMaxY()) - bottom));
}

}  // namespace

void DrawList::reset(const Surface& newSurface) {
    surface = newSurface;
    clear(shown);
    clear(shapes);
    stencils.clear();
    clips.clear();
    openClips.clear();
    _pushClip({});
}

std::span<Quad> DrawList::add(const Material& material, float globalZ, std::span<const Quad> quads) {
    Batches& list = isInStencil() ? shapes : shown;
    append(list, material, globalZ, isInStencil() ? _openClip().shapeOf : openClips.back(), quads);
    // `append` puts the quads at the end in one run, even when it splits them over batches.
    return std::span(list.quads).last(quads.size());
}

void DrawList::pushBox(const Rect& worldBox) {
    Clip clip = _openClip();
    clip.box = clip.box ? overlap(*clip.box, worldBox) : worldBox;
    _pushClip(clip);
}

void DrawList::beginStencil(float alphaThreshold, bool inverted) {
    Clip clip = _openClip();
    clip.shapeOf = static_cast<int>(stencils.size());
    stencils.push_back({clip.stencil, alphaThreshold, inverted});
    _pushClip(clip);
}

void DrawList::endStencil() {
    // Read before the pop, which takes the recording clip away. The clip pushed below replaces it,
    // so one `popClip` ends the whole stencil.
    const int recorded = _openClip().shapeOf;
    popClip();
    Clip clip = _openClip();
    clip.stencil = recorded;
    _pushClip(clip);
}

void DrawList::sort() {
    const bool oneLevel =
        std::ranges::adjacent_find(shown.batches, std::not_equal_to(), &Batch::globalZ) == shown.batches.end();
    if (oneLevel) return;

    std::swap(shown, unsorted);
    // `first` grows with submission, so it keeps equal z in that order although the sort is not
    // stable. Batches of z 0, 1, 0 come out as first, third, second.
    std::ranges::sort(unsorted.batches, {}, [](const Batch& batch) { return std::tuple(batch.globalZ, batch.first); });
    for (const Batch& batch : unsorted.batches) {
        // The order is settled, so z no longer keeps batches apart.
        append(shown, {batch.texture.get(), batch.blend, batch.shader.get()}, 0, batch.owner,
               std::span(unsorted.quads).subspan(batch.first, batch.count));
    }
    clear(unsorted);
}

void DrawList::_pushClip(const Clip& clip) {
    openClips.push_back(static_cast<int>(clips.size()));
    clips.push_back(clip);
}
