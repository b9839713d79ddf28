#pragma once
// A linked shader program, compiled on first use in the current context.
// Sources are written once, in the GLSL subset shared by OpenGL 3.3 core
// and OpenGL ES 3 (in/out, texture(), one fragment output "fragColor");
// the version line is added here. Attribute slots are fixed: a_position 0,
// a_color 1, a_texCoord 2. After a lost context, reset() forgets the GL
// objects and the next use rebuilds them from the sources.
#include <string>
#include <unordered_map>

#include "platform/core/base/Ref.h"

namespace stage {

class GLProgram : public Ref {
public:
    static constexpr const char* PositionTextureColor = "stage_position_texture_color";
    static constexpr const char* PositionTextureColorGray = "stage_position_texture_color_gray";
    static constexpr const char* UniformProjection = "u_MVPMatrix";
    static constexpr const char* UniformTexture = "u_texture";

    static GLProgram* createWithSources(const std::string& vertex, const std::string& fragment);
    GLProgram(std::string vertex, std::string fragment)
        : vertexSource_(std::move(vertex)), fragmentSource_(std::move(fragment)) {}
    ~GLProgram() override;

    // Compiles and links when needed; false (and a log line) on errors.
    bool link();
    void reset();
    void use();
    unsigned getProgram() const { return program_; }
    int getUniformLocation(const std::string& name);
    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    void updateSources(std::string vertex, std::string fragment);

    static bool isGLES();
    static void setGLES(bool gles);

private:
    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned program_ = 0;
    bool failed_ = false;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace stage
