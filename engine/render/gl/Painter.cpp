/*
 * Draws a sorted list by uploading its quads once and then walking its batches, changing clip,
 * material and program on the way. Shown quads and stencil shapes have separate vertex buffers but
 * share one index pattern. The projection, the program in use and the stencil last filled are
 * remembered to save GL calls, and are reset for each list. Programs are kept by their fragment
 * source for the painter's lifetime.
 */
#include "engine/render/gl/Painter.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>

#include "engine/render/gl/RenderTarget.h"

namespace {

const std::string kTextured = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
const std::string kPlainColor = "void main() { gl_FragColor = v_color; }";
const std::string kAlphaTested = R"(
uniform float u_threshold;

void main() {
    if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = v_color;
}
)";

constexpr int kIndicesPerQuad = 6;

void upload(const GlObject& buffer, const std::vector<Quad>& quads) {
    if (quads.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer.getName());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void applyBlend(BlendFunc blend) {
    setEnabled(GL_BLEND, blend != Blend::kDisabled);
    // Textures and vertex colours are premultiplied; a second time would darken every soft edge.
    glBlendFunc(blend.src == GL_SRC_ALPHA ? GL_ONE : blend.src, blend.dst);
}

/// Nested stencils each have a bit of their own in the stencil buffer, the outermost the lowest.
GLuint bitOf(const DrawList& list, int stencil) {
    // Of three nested stencils the outermost gets 1, the next 2 and the innermost 4. A stencil
    // buffer of eight bits thus has room for eight levels.
    const int outer = list.getStencil(stencil).outer;
    return outer == DrawList::kNone ? 1 : bitOf(list, outer) << 1;
}

}  // namespace

Painter::Painter() {
    std::vector<GLushort> pattern;
    for (size_t quad = 0; quad < DrawList::kMaxQuadsPerBatch; ++quad) {
        // Two triangles share the edge between corners 1 and 2. Quad 1 gives 4, 5, 6, 6, 5, 7.
        // Indices are 16 bits wide, so a batch may hold at most 16384 quads.
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) pattern.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.getName());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(pattern.size() * sizeof(GLushort)), pattern.data(),
                 GL_STATIC_DRAW);
}

void Painter::draw(const DrawList& list) {
    _beginSurface(list.getSurface());
    upload(shownVertices, list.getShown().quads);
    upload(shapeVertices, list.getShapes().quads);

    int clip = DrawList::kNone;
    for (const DrawList::Batch& batch : list.getShown().batches) {
        if (batch.owner != clip) {
            clip = batch.owner;
            _applyClip(list, list.getClip(clip));
        }
        // Comes after the clip, because filling the stencil buffer binds programs and textures of
        // its own.
        _applyMaterial(batch);
        _drawBatch(batch, shownVertices);
    }
    // Clearing obeys the scissor box, so a box left on would cut the next surface's clear short.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
}

void Painter::_beginSurface(const Surface& surface) {
    if (surface.target) {
        surface.target->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect& viewport = surface.viewport;
    glViewport(viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height);
    if (const auto color = surface.clearColor) {
        glClearColor(color->r / 255.f, color->g / 255.f, color->b / 255.f, color->a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // A target is drawn upside down, so that its rows come top first like those of any other texture.
    const float up = surface.target ? -1 : 1;
    // For a world 600 high, y = 600 maps to 1 on the screen but to -1 in a target, which is its
    // first row.
    projection = {2 / surface.worldSize.width, up * 2 / surface.worldSize.height, -1, -up};
    // Forgetting the program makes the next `_use` send the new projection, even to the program
    // that was last in use.
    programInUse = nullptr;
    // Another surface's stencil contents say nothing about this one.
    stencilInBuffer = DrawList::kNone;

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.getName());
    for (const GLuint attribute : {GlProgram::kPosition, GlProgram::kTexCoord, GlProgram::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Painter::_applyClip(const DrawList& list, const DrawList::Clip& clip) {
    setEnabled(GL_STENCIL_TEST, clip.stencil != DrawList::kNone);
    // The stencil goes before the box, as filling it turns the scissor test off. A stencil already
    // in the buffer is reused, even after batches that had none.
    if (clip.stencil != DrawList::kNone && clip.stencil != stencilInBuffer) _fillStencilBuffer(list, clip.stencil);
    _applyBox(list.getSurface(), clip.box);
}

void Painter::_applyBox(const Surface& surface, const std::optional<Rect>& box) {
    setEnabled(GL_SCISSOR_TEST, box.has_value());
    if (!box) return;
    const Vec2 scale = surface.pixelsPerUnit();
    // Edges are rounded, not sizes, so boxes that touch stay touching. At 1.5 pixels per unit from
    // origin 0, units 1 to 2 cover columns 2 to 3, and units 2 to 3 go on from 3 to 5.
    const auto column = [&](float x) { return std::lround(surface.viewport.origin.x + x * scale.x); };
    const auto row = [&](float y) { return std::lround(surface.viewport.origin.y + y * scale.y); };
    // In an upside-down target the box's top is its lowest row: in a world 600 high, a box from y
    // = 100 to 200 starts at 400.
    const float bottom = surface.target ? surface.worldSize.height - box->getMaxY() : box->getMinY();
    glScissor(column(box->getMinX()), row(bottom), column(box->getMaxX()) - column(box->getMinX()),
              row(bottom + box->size.height) - row(bottom));
}

/// Leaves the stencil test set to pass where all the stencils from `innermost` outward let a pixel through.
void Painter::_fillStencilBuffer(const DrawList& list, int innermost) {
    // The fill must cover the whole surface, since later clips may reuse it with other boxes.
    glDisable(GL_SCISSOR_TEST);
    // Clearing obeys the stencil mask too, so all bits are opened first.
    glStencilMask(~0u);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Each drawn pixel writes ones, and the mask set in the loop lets through only the current
    // stencil's bit.
    glStencilFunc(GL_ALWAYS, 0xff, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    GLuint usedBits = 0;
    GLuint wantedBits = 0;
    for (int stencil = innermost; stencil != DrawList::kNone; stencil = list.getStencil(stencil).outer) {
        const GLuint bit = bitOf(list, stencil);
        usedBits |= bit;
        if (!list.getStencil(stencil).inverted) wantedBits |= bit;
        glStencilMask(bit);
        _drawShape(list, stencil);
    }

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // With a plain outer stencil and an inverted inner one, the used bits are 3 and the wanted
    // bits 1: a pixel passes inside the outer shape and outside the inner.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wantedBits), usedBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    stencilInBuffer = innermost;
}

void Painter::_drawShape(const DrawList& list, int stencil) {
    const float threshold = list.getStencil(stencil).alphaThreshold;
    for (const DrawList::Batch& batch : list.getShapes().batches) {
        // In the shapes' batches the owner is a stencil, where in the shown ones it is a clip.
        if (batch.owner != stencil) continue;
        // No alpha exceeds 1, so from that threshold on the test would discard everything; the
        // whole quad counts instead.
        if (batch.texture && threshold < 1) {
            batch.texture->bind();
            if (const GlProgram* program = _use(kAlphaTested)) program->setUniform({"u_threshold", 1, {threshold}});
        } else {
            _use(kPlainColor);
        }
        _drawBatch(batch, shapeVertices);
    }
}

void Painter::_applyMaterial(const DrawList::Batch& batch) {
    applyBlend(batch.blend);
    if (batch.texture) batch.texture->bind();
    // A custom shader that does not build falls back to the built-in one. Uniforms are sent for
    // each batch, as batches may share a program but not its values.
    if (const GlProgram* custom = batch.shader ? _use(batch.shader->getFragmentSource()) : nullptr) {
        for (const ShaderState::Uniform& uniform : batch.shader->getUniforms()) custom->setUniform(uniform);
    } else {
        _use(batch.texture ? kTextured : kPlainColor);
    }
}

void Painter::_drawBatch(const DrawList::Batch& batch, const GlObject& vertices) {
    // The shared indices start from 0, so the batch's place in the buffer goes into the attribute
    // offsets instead.
    const auto at = [&](size_t field) { return reinterpret_cast<const void*>(batch.first * sizeof(Quad) + field); };
    glBindBuffer(GL_ARRAY_BUFFER, vertices.getName());
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texCoord)));
    glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * kIndicesPerQuad), GL_UNSIGNED_SHORT, nullptr);
}

const GlProgram* Painter::_use(const std::string& fragmentSource) {
    const auto [entry, isNew] = programsBySource.try_emplace(fragmentSource);
    std::optional<GlProgram>& program = entry->second;
    // A failed build stays in the map as an empty entry, so its source is compiled and its error
    // logged only once.
    if (isNew) program = GlProgram::build(fragmentSource);
    if (!program) return nullptr;
    if (programInUse != &*program) {
        // The pointer stays good as programs are added, because an unordered map does not move its
        // elements when it grows.
        programInUse = &*program;
        program->use(projection);
    }
    return programInUse;
}
