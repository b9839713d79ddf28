#pragma once
// A program together with the values of its own uniforms. Callbacks set a
// uniform right before each batch that uses the state is drawn (the HSV
// sprite's matrix, for example); the projection and texture uniforms are the
// renderer's.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/core/base/Mat4.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/GLProgram.h"

namespace stage {

class GLProgramState : public Ref {
public:
    using UniformCallback = std::function<void(GLProgram*, int location)>;
    using Value = std::variant<float, std::array<float, 2>, std::array<float, 4>, Mat4>;

    static GLProgramState* create(GLProgram* program);
    // The shared state of a named program of the cache (no uniforms of its own).
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    explicit GLProgramState(GLProgram* program) : program_(program) {}

    GLProgram* getGLProgram() const { return program_.get(); }
    void setUniformCallback(const std::string& name, UniformCallback callback);
    void setUniform(const std::string& name, Value value);
    // Uses the program and sets its uniforms.
    void apply(const Mat4& projection);
    // Changes whenever a uniform value does. A callback's uniform can change
    // at any time, so a state with callbacks is never known to be unchanged.
    unsigned getVersion() const { return version_; }
    bool hasCallbacks() const { return !callbacks_.empty(); }

private:
    RefPtr<GLProgram> program_;
    std::map<std::string, UniformCallback> callbacks_;
    std::map<std::string, Value> values_;
    unsigned version_ = 0;
};

}  // namespace stage
