#pragma once
// Shader programs by name, with the engine's two built-in ones: the plain
// textured-and-coloured program and its grey variant.
#include <map>
#include <string>

#include "platform/core/base/RefPtr.h"
#include "platform/render/GLProgram.h"

namespace stage {

class GLProgramCache {
public:
    static GLProgramCache& getInstance();
    // The vertex stage every sprite program shares: position, colour and
    // texture coordinate, through the model-view-projection matrix.
    static const char* getSpriteVertexShader();

    GLProgram* getGLProgram(const std::string& name) const;
    void addGLProgram(GLProgram* program, const std::string& name);
    // After a context loss: every program rebuilds itself on next use.
    void resetAll();

private:
    GLProgramCache();

    std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace stage
