/*
 * Gathers quads into runs of equal state and either records each run or draws it at once. With a
 * GPU, a frame starts out recorded: flush appends the pending run to the batch list, and endFrame
 * compares the list with the last drawn one, redraws what changed in a kept frame buffer and
 * copies that to the window. Switching to another target mid-frame ends the recording, after which
 * flush draws directly. Changes of target or clip must flush first, because pending quads belong
 * to the state in force when they were added.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/render/GL.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/TextureCache.h"

namespace stage {
namespace {

// Quads per draw call; longer runs are split.
constexpr int MaxQuads = 8192;

// A frame redrawing more than this share of the viewport is drawn whole.
constexpr float MostOfTheFrame = 0.6f;
// Linear filtering reaches a pixel past a quad's edge.
constexpr float FilterMargin = 2.0f;

// The upright box around four corners, so a rotated quad is covered as well.
Rect bounds(const Vertex* corners) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect merged(const Rect& a, const Rect& b) {
    // An empty first rectangle counts as nothing, so a union can start from a default Rect without
    // being stretched to the origin.
    if (a.size.width <= 0 && a.size.height <= 0) {
        return b;
    }
    const float minX = std::min(a.getMinX(), b.getMinX());
    const float minY = std::min(a.getMinY(), b.getMinY());
    return {minX, minY, std::max(a.getMaxX(), b.getMaxX()) - minX,
            std::max(a.getMaxY(), b.getMaxY()) - minY};
}

Rect intersected(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    // Rectangles that do not meet give a size of zero, never a negative one, which drawRecording
    // uses to skip a batch.
    return {minX, minY, std::max(0.0f, std::min(a.getMaxX(), b.getMaxX()) - minX),
            std::max(0.0f, std::min(a.getMaxY(), b.getMaxY()) - minY)};
}

// Rounds outward. A span from 10.6 to 15.6 has width 5, so it starts at 10 and gets 5 + 1 pixels,
// reaching 16; without the extra pixel the last partly covered one would be cut off.
void scissorTo(const Rect& pixels) {
    glScissor(static_cast<GLint>(std::floor(pixels.getMinX())),
              static_cast<GLint>(std::floor(pixels.getMinY())),
              static_cast<GLsizei>(std::ceil(pixels.size.width)) + 1,
              static_cast<GLsizei>(std::ceil(pixels.size.height)) + 1);
}

}  // namespace

Renderer::~Renderer() {
    // createBuffers makes all three names together, so the vertex array stands for the buffers
    // too. Without a GPU no GL function may be called.
    if (gpu_ && vao_ != 0) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
    if (gpu_) {
        deleteFrameBuffer();
    }
}

void Renderer::deleteFrameBuffer() {
    if (frameBuffer_ != 0) {
        glDeleteFramebuffers(1, &frameBuffer_);
        glDeleteTextures(1, &frameColour_);
    }
    frameBuffer_ = frameColour_ = 0;
    // The kept picture is gone, so the next drawn frame cannot be limited to the changed part.
    shownValid_ = false;
}

void Renderer::ensureFrameBuffer() {
    // The picture must survive from frame to frame for partial redraws, so it is remade only when
    // the window size changes.
    if (frameBuffer_ != 0 && frameBufferSize_ == window_) {
        return;
    }
    deleteFrameBuffer();
    frameBufferSize_ = window_;
    glGenTextures(1, &frameColour_);
    glBindTexture(GL_TEXTURE_2D, frameColour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(window_.width),
                 static_cast<GLsizei>(window_.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &frameBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColour_, 0);
}

void Renderer::showFrame() {
    // The scissor test also clips blits, so a leftover clip would copy only part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameBuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const auto w = static_cast<GLint>(window_.width), h = static_cast<GLint>(window_.height);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::createBuffers() {
    std::vector<GLuint> indices(static_cast<std::size_t>(MaxQuads) * 6);
    for (GLuint q = 0; q < static_cast<GLuint>(MaxQuads); ++q) {
        const GLuint base = q * 4;
        // Two triangles share the diagonal from bottom-right to top-left and wind the same way.
        // Quad 2 starts at vertex 8 and gets 8, 9, 10, 11, 10, 9.
        const GLuint quad[6] = {base, base + 1, base + 2, base + 3, base + 2, base + 1};
        std::copy(quad, quad + 6, indices.begin() + q * 6);
    }
    glGenVertexArrays(1, &vao_);
    // The vertex array remembers the index buffer and the enabled attributes, so it must be bound
    // before they are set; later draws then only bind the array.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
}

// The indices start at vertex 0 for each draw, so a batch further into the buffer is reached by
// moving the attribute pointers: one starting at vertex 40 begins 40 * sizeof(Vertex) bytes in.
// The vertex buffer must be bound, as the pointers are offsets into it.
void Renderer::pointAttributes(std::size_t firstVertex) {
    auto at = [firstVertex](std::size_t member) {
        return reinterpret_cast<void*>(firstVertex * sizeof(Vertex) + member);
    };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
}

void Renderer::upload(const Vertex* vertices, std::size_t count) {
    // Made on first use, which also rebuilds them after contextRecreated has zeroed the names.
    if (vao_ == 0) {
        createBuffers();
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, count * sizeof(Vertex), vertices, GL_STREAM_DRAW);
    ++stats_.uploads;
}

void Renderer::beginFrame(Size window, const Rect& viewport, Size points) {
    window_ = window;
    // Drops targets and clips left over from the last frame; the one target put here is the base
    // that popTarget never removes.
    targets_.assign(
        1, Target{0, viewport.size, points, Mat4::orthographic(0, points.width, 0, points.height),
                  viewport.origin});
    scissors_.clear();
    if (gpu_) {
        ensureFrameBuffer();
        targets_.front().frameBuffer = frameBuffer_;
        recording_ = true;
        predictable_ = true;
        batches_.clear();
        frameVertices_.clear();
    }
}

void Renderer::applyViewport(const Target& target) {
    glViewport(static_cast<GLint>(target.origin.x), static_cast<GLint>(target.origin.y),
               static_cast<GLsizei>(target.pixels.width),
               static_cast<GLsizei>(target.pixels.height));
}

bool Renderer::endFrame() {
    // Reached without a GPU, or when pushTarget ended the recording. In the second case the
    // picture is already in the kept frame buffer and only has to be copied.
    if (!recording_) {
        flush();
        if (gpu_) {
            showFrame();
        }
        return true;
    }
    // Must run while recording_ is still set, so that the last pending run joins the batch list
    // instead of being drawn at once.
    flush();
    recording_ = false;
    const std::size_t signature = frameSignature();
    if (predictable_ && !forced_ && signature == lastSignature_) {
        return false;
    }
    const bool compare = !forced_ && shownValid_;
    // A frame that cannot be compared is followed by one that is drawn.
    forced_ = !predictable_;
    lastSignature_ = signature;
    const Target& t = targets_.front();
    const Rect viewport{t.origin, t.pixels};
    // Without a usable earlier picture the whole viewport counts as changed, which gives a share
    // of 1 and a full redraw. A 500 by 400 change in a 1000 by 800 viewport gives 0.25 and is
    // redrawn alone.
    const Rect redraw = compare ? damage() : viewport;
    const float share = redraw.size.width * redraw.size.height /
                        std::max(1.0f, viewport.size.width * viewport.size.height);
    if (share > MostOfTheFrame) {
        drawRecording();
    } else {
        drawRecording(redraw);
        stats_.redrawnShare = share;
    }
    // The copies also keep the textures and states alive, so a new object cannot take an old one's
    // address and pass for it in the next comparison.
    shownBatches_ = batches_;
    shownVertices_ = frameVertices_;
    shownValid_ = true;
    showFrame();
    return true;
}

void Renderer::redrawLastFrame() {
    // Copies the kept picture without drawing any batch. During recording it does nothing.
    if (gpu_ && !recording_) {
        showFrame();
    }
}

// Compares everything but the vertices themselves. The first vertex needs no check, since it is
// the sum of the earlier batches' vertex counts, which are compared.
bool Renderer::sameBatches() const {
    if (batches_.size() != shownBatches_.size() || frameVertices_.size() != shownVertices_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& a = batches_[i];
        const Batch& b = shownBatches_[i];
        if (a.texture != b.texture || a.textureVersion != b.textureVersion || a.state != b.state ||
            a.stateVersion != b.stateVersion || a.blend != b.blend ||
            a.vertexCount != b.vertexCount || a.scissored != b.scissored ||
            (a.scissored && !(a.scissor == b.scissor))) {
            return false;
        }
    }
    return true;
}

Rect Renderer::damage() const {
    const Target& t = targets_.front();
    const Rect viewport{t.origin, t.pixels};
    // Equal batches also mean equal vertex counts, so the loop below can index both frames with
    // the same q.
    if (!sameBatches()) {
        return viewport;
    }
    Rect changed;
    for (std::size_t q = 0; q + 4 <= frameVertices_.size(); q += 4) {
        const Vertex* now = frameVertices_.data() + q;
        const Vertex* before = shownVertices_.data() + q;
        if (std::memcmp(now, before, 4 * sizeof(Vertex)) != 0) {
            // Both places need redrawing: the old one to remove the quad, the new one to show it.
            // A quad moving from x 10..20 to 15..25 marks 10..25.
            changed = merged(merged(changed, bounds(now)), bounds(before));
        }
    }
    const float sx = t.pixels.width / t.points.width;
    const float sy = t.pixels.height / t.points.height;
    // Vertices are in points and the result in window pixels. At 2 pixels per point and origin 0,
    // x 10..25 becomes 20..50, and the margin widens it to 18..52.
    const Rect pixels{t.origin.x + changed.getMinX() * sx - FilterMargin,
                      t.origin.y + changed.getMinY() * sy - FilterMargin,
                      changed.size.width * sx + 2 * FilterMargin,
                      changed.size.height * sy + 2 * FilterMargin};
    return intersected(pixels, viewport);
}

void Renderer::drawRecording() {
    // The whole window rather than the viewport, so the bars around the viewport are cleared to
    // black too.
    drawRecording(Rect{{0, 0}, window_});
    stats_.redrawnShare = 1.0f;
}

void Renderer::drawRecording(const Rect& pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
    applyViewport(targets_.front());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // glClear obeys the scissor, so this must come first; otherwise a partial redraw would wipe
    // the rest of the kept picture.
    scissorTo(pixels);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The whole frame's vertices go to the GPU at once: a buffer replaced per
    // draw call is a fresh allocation in the driver each time.
    if (!frameVertices_.empty()) {
        upload(frameVertices_.data(), frameVertices_.size());
    }
    const Target& t = targets_.front();
    const float sx = t.pixels.width / t.points.width;
    const float sy = t.pixels.height / t.points.height;
    for (const Batch& b : batches_) {
        // A batch's own clip can only narrow the redrawn rectangle. Drawing outside it would blend
        // quads a second time over pixels that were not cleared.
        Rect clip = pixels;
        if (b.scissored) {
            clip = intersected(clip, Rect{t.origin.x + b.scissor.getMinX() * sx,
                                          t.origin.y + b.scissor.getMinY() * sy,
                                          b.scissor.size.width * sx, b.scissor.size.height * sy});
        }
        // Has to be skipped here, because scissorTo would still open a strip one pixel wide.
        if (clip.size.width <= 0 || clip.size.height <= 0) {
            continue;
        }
        scissorTo(clip);
        drawUploaded(b.texture.get(), b.state.get(), b.blend, b.firstVertex, b.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::stopRecording() {
    // The pending run joins the recording first, so drawing order is kept. From here to the end of
    // the frame, each flush draws on top of what is already there.
    flush();
    recording_ = false;
    predictable_ = false;
    // lastSignature_ still describes an older frame, so the next one must be drawn even if its
    // signature matches.
    forced_ = true;
    shownValid_ = false;
    drawRecording();
    // drawRecording leaves the scissor test off, so the clip in force is set again.
    applyScissor();
}

// A cheap first test for endFrame: one number over the vertex bytes, the window and viewport, and
// the state of each batch.
std::size_t Renderer::frameSignature() const {
    std::size_t h = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(frameVertices_.data()),
                         frameVertices_.size() * sizeof(Vertex)));
    auto mix = [&h](std::size_t value) {
        h ^= value + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    const Target& t = targets_.front();
    // Window and viewport sizes take part, so a resize counts as a change even when the vertices,
    // which are in points, stay the same.
    for (const float f :
         {window_.width, window_.height, t.pixels.width, t.pixels.height, t.origin.x, t.origin.y})
        mix(std::hash<float>{}(f));
    for (const Batch& b : batches_) {
        mix(reinterpret_cast<std::size_t>(b.texture.get()));
        mix(b.textureVersion);
        mix(reinterpret_cast<std::size_t>(b.state.get()));
        mix(b.stateVersion);
        mix(static_cast<std::size_t>(b.blend));
        mix(b.firstVertex);
        mix(b.scissored);
        mix(std::hash<float>{}(b.scissor.origin.x) ^ std::hash<float>{}(b.scissor.size.width));
    }
    return h;
}

void Renderer::addQuads(const Quad* quads, int count, Texture2D* texture, GLProgramState* state,
                        Blend blend) {
    // Also keeps quads[0] below from being read for an empty array.
    if (count <= 0) {
        return;
    }
    if (texture == nullptr) {
        texture = TextureCache::getInstance().getWhiteTexture();
    }
    if (state == nullptr) {
        state = GLProgramState::getOrCreateWithGLProgramName(GLProgram::PositionTextureColor);
    }
    // Pending quads plus new ones must stay within what the index buffer covers: with 8190
    // waiting, 4 more would make 8194, so they start a new batch.
    const bool sameBatch = texture == texture_.get() && state == state_.get() && blend == blend_ &&
                           vertices_.size() / 4 + count <= static_cast<std::size_t>(MaxQuads);
    if (!sameBatch) {
        // flush reads texture_, state_ and blend_, so the old run has to leave before they are
        // replaced.
        flush();
        texture_ = texture;
        state_ = state;
        blend_ = blend;
    }
    // Treats the array of quads as one run of vertices, which relies on a Quad holding nothing but
    // its four corners.
    const Vertex* first = quads[0].corners;
    vertices_.insert(vertices_.end(), first, first + 4 * count);
    stats_.quads += count;
}

void Renderer::flush() {
    if (vertices_.empty()) {
        return;
    }
    // Counted before the GPU is considered, so the numbers are there without one.
    ++stats_.drawCalls;
    if (recording_) {
        // One batch that is not owned or has callbacks makes the whole frame unpredictable, and
        // endFrame then does not leave it out.
        predictable_ = predictable_ && texture_->isOwned() && !state_->hasCallbacks();
        // The batch takes the current size of frameVertices_ as its first vertex, so it must be
        // added before the vertices are.
        batches_.push_back(Batch{texture_, state_, texture_->getVersion(), state_->getVersion(),
                                 blend_, frameVertices_.size(), vertices_.size(),
                                 !scissors_.empty(),
                                 scissors_.empty() ? Rect{} : scissors_.back()});
        frameVertices_.insert(frameVertices_.end(), vertices_.begin(), vertices_.end());
    } else if (gpu_) {
        draw(texture_.get(), state_.get(), blend_, vertices_.data(), vertices_.size());
    }
    vertices_.clear();
}

void Renderer::draw(Texture2D* texture, GLProgramState* state, Blend blend, const Vertex* vertices,
                    std::size_t count) {
    upload(vertices, count);
    drawUploaded(texture, state, blend, 0, count);
}

void Renderer::drawUploaded(Texture2D* texture, GLProgramState* state, Blend blend,
                            std::size_t firstVertex, std::size_t count) {
    // Uses the projection of the top target. Recorded batches are drawn while the window's target
    // is the only one, so it fits them as well.
    state->apply(getProjection());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->getName());
    // Source colours are already scaled by their opacity, so they are added at full weight.
    // Additive leaves what is below unchanged instead of dimming it by the source alpha.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    pointAttributes(firstVertex);
    // Six indices for every four vertices: 8 vertices draw 12 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_INT, nullptr);
}

void Renderer::pushTarget(unsigned frameBuffer, Size pixels, Size points) {
    // Drawing into another target mid-frame happens in order, at once.
    if (recording_) {
        // Before the new target is pushed, because drawing the recording takes its projection from
        // the top of the stack.
        stopRecording();
    }
    flush();
    targets_.push_back(Target{
        frameBuffer, pixels, points, Mat4::orthographic(0, points.width, 0, points.height), {}});
    if (gpu_) {
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
        applyViewport(targets_.back());
    }
}

void Renderer::popTarget() {
    // Before the pop, so the remaining quads are drawn with the target and projection they were
    // added under.
    flush();
    if (targets_.size() > 1) {
        targets_.pop_back();
    }
    if (gpu_) {
        const Target& t = targets_.back();
        glBindFramebuffer(GL_FRAMEBUFFER, t.frameBuffer);
        applyViewport(t);
    }
}

void Renderer::pushScissor(const Rect& world) {
    // Pending quads were added under the old clip and must be sent off with it.
    flush();
    scissors_.push_back(world);
    applyScissor();
}

void Renderer::popScissor() {
    flush();
    if (!scissors_.empty()) {
        scissors_.pop_back();
    }
    applyScissor();
}

void Renderer::applyScissor() {
    // During recording the clip is not set in GL; flush stores the top of the stack in each batch,
    // and drawRecording applies it.
    if (gpu_ && !recording_) {
        applyScissor(!scissors_.empty(), scissors_.empty() ? Rect{} : scissors_.back());
    }
}

void Renderer::applyScissor(bool scissored, const Rect& r) {
    if (!scissored) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Target& t = targets_.back();
    // Converts world points to pixels of the current target: with 960 pixels for 480 points, x 10
    // and width 100 become 20 and 200, shifted by the viewport's origin.
    const float sx = t.pixels.width / t.points.width;
    const float sy = t.pixels.height / t.points.height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(t.origin.x + r.getMinX() * sx),
              static_cast<GLint>(t.origin.y + r.getMinY() * sy),
              static_cast<GLsizei>(r.size.width * sx), static_cast<GLsizei>(r.size.height * sy));
}

void Renderer::contextRecreated() {
    // The names died with the old context, so they are dropped, not deleted; deleting them now
    // could hit objects of the new one.
    vao_ = vbo_ = ibo_ = 0;
    frameBuffer_ = frameColour_ = 0;
    shownValid_ = false;
    forced_ = true;
    GLProgramCache::getInstance().resetAll();
    TextureCache::getInstance().invalidateAll();
    // Sent last, so listeners run after the renderer and both caches have been reset.
    Director::getInstance().getEventDispatcher()->dispatchCustomEvent(EventRendererRecreated);
}

}  // namespace stage
