#pragma once
// The one sprite batch. Nodes hand it quads in drawing order; consecutive
// quads that share texture, program state and blending go out in one draw
// call. Without a GPU (tests, the batching benchmark) it batches and counts
// the same way and draws nothing.
//
// A window's frame is recorded between beginFrame and endFrame and drawn at
// the end, unless it would draw exactly what the last drawn frame did: a
// table at rest then costs its update and batching, not a redraw of every
// pixel (with a software renderer, most of a frame's time). The frame is
// kept in a frame buffer of its own and copied to the window; a frame that
// differs from the last only in some quads (a shine, a bob) redraws only the
// rectangle those quads covered before and cover now.
#include <vector>

#include "platform/core/base/Mat4.h"
#include "platform/core/base/Rect.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/PremultipliedColor.h"
#include "platform/render/Quad.h"
#include "platform/render/Texture2D.h"

namespace stage {

class Renderer {
public:
    static constexpr const char* EventRendererRecreated = "event_renderer_recreated";

    enum class Blend { Premultiplied, Additive };
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        int uploads = 0;         // vertex buffers handed to the GPU
        float redrawnShare = 0;  // of the viewport's pixels, in a drawn frame
    };

    explicit Renderer(bool gpu) : gpu_(gpu) {}
    ~Renderer();

    // Starts recording a frame for a window of that many pixels, drawn into
    // the viewport (pixels; the rest is cleared to black) with a projection
    // in points.
    void beginFrame(Size window, const Rect& viewport, Size points);
    // Draws the recorded frame; false when it was left out because it is
    // the frame on screen already.
    bool endFrame();
    // Draws the last frame again (its picture is needed after one was left out).
    void redrawLastFrame();
    // The next frame is drawn even when unchanged (the window was uncovered).
    void forceNextFrame() { forced_ = true; }
    void addQuads(const Quad* quads, int count, Texture2D* texture, GLProgramState* state,
                  Blend blend = Blend::Premultiplied);
    void flush();
    // Draws into another frame buffer until popTarget.
    void pushTarget(unsigned frameBuffer, Size pixels, Size points);
    void popTarget();
    // Clips to a rectangle in world points until popScissor.
    void pushScissor(const Rect& world);
    void popScissor();

    const Mat4& getProjection() const { return targets_.back().projection; }
    Size getTargetPixels() const { return targets_.back().pixels; }
    const Stats& getStats() const { return stats_; }
    void resetStats() { stats_ = {}; }
    bool hasGpu() const { return gpu_; }
    // After the GL context was recreated: every GL object is rebuilt on next use.
    void contextRecreated();

private:
    struct Target {
        unsigned frameBuffer;
        Size pixels;
        Size points;
        Mat4 projection;
        Vec2 origin;  // of the viewport, in pixels
    };
    static void applyViewport(const Target& target);

    // One recorded draw call and the state it is drawn in.
    struct Batch {
        RefPtr<Texture2D> texture;
        RefPtr<GLProgramState> state;
        // As they were when recorded: a frame is compared with the last one
        // drawn, which holds the same texture and state objects.
        unsigned textureVersion;
        unsigned stateVersion;
        Blend blend;
        std::size_t firstVertex;
        std::size_t vertexCount;
        bool scissored;
        Rect scissor;
    };

    void createBuffers();
    void pointAttributes(std::size_t firstVertex);
    void upload(const Vertex* vertices, std::size_t count);
    // Draws count vertices of the last upload, from firstVertex on.
    void drawUploaded(Texture2D* texture, GLProgramState* state, Blend blend,
                      std::size_t firstVertex, std::size_t count);
    void applyScissor();
    void applyScissor(bool scissored, const Rect& world);
    void draw(Texture2D* texture, GLProgramState* state, Blend blend, const Vertex* vertices,
              std::size_t count);
    // The frame buffer that keeps the window's picture, made for its size.
    void ensureFrameBuffer();
    void deleteFrameBuffer();
    void showFrame();
    // The pixels that differ from the last drawn frame; the whole viewport
    // when the frames do not match batch for batch.
    Rect damage() const;
    bool sameBatches() const;
    // Clears the rectangle (window pixels) and draws the recording inside it.
    void drawRecording(const Rect& pixels);
    void drawRecording();
    // Stops recording for the rest of the frame, drawing what was recorded.
    void stopRecording();
    std::size_t frameSignature() const;

    bool gpu_;
    std::vector<Vertex> vertices_;
    RefPtr<Texture2D> texture_;
    RefPtr<GLProgramState> state_;
    Blend blend_ = Blend::Premultiplied;
    std::vector<Target> targets_{
        Target{0, {960, 640}, {480, 320}, Mat4::orthographic(0, 480, 0, 320), {}}};
    Size window_{960, 640};
    std::vector<Rect> scissors_;
    bool recording_ = false;
    bool predictable_ = true;  // every batch of the frame can be compared
    bool forced_ = true;
    std::vector<Batch> batches_;
    std::vector<Vertex> frameVertices_;
    // The last drawn frame, to compare the next one with.
    std::vector<Batch> shownBatches_;
    std::vector<Vertex> shownVertices_;
    bool shownValid_ = false;
    unsigned frameBuffer_ = 0, frameColour_ = 0;
    Size frameBufferSize_;
    std::size_t lastSignature_ = 0;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    Stats stats_;
};

}  // namespace stage
