/*
 * Pairs a program with uniform values and callbacks and sends them to GL in apply(). Setters only
 * store, so they need no GL context; apply() does. The version counter moves when a stored value
 * really changes, which lets a caller compare versions instead of values.
 */
#include "platform/render/GLProgramState.h"

#include <map>

#include "platform/core/base/Create.h"
#include "platform/render/GL.h"
#include "platform/render/GLProgramCache.h"

namespace stage {

GLProgramState* GLProgramState::create(GLProgram* program) {
    return makeAutoreleased<GLProgramState>(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    static std::map<std::string, RefPtr<GLProgramState>> shared;
    auto it = shared.find(name);
    if (it == shared.end()) {
        GLProgram* program = GLProgramCache::getInstance().getGLProgram(name);
        // A missing program is not remembered, so the same name can succeed later, once the cache
        // has it.
        if (program == nullptr) {
            return nullptr;
        }
        it = shared.emplace(name, create(program)).first;
    }
    return it->second.get();
}

void GLProgramState::setUniformCallback(const std::string& name, UniformCallback callback) {
    callbacks_[name] = std::move(callback);
}

void GLProgramState::setUniform(const std::string& name, Value value) {
    auto found = values_.find(name);
    // Variants are equal only if they hold the same type and the same content, so setting an equal
    // value again leaves the version alone.
    if (found != values_.end() && found->second == value) {
        return;
    }
    values_[name] = std::move(value);
    ++version_;
}

void GLProgramState::apply(const Mat4& projection) {
    // Must come first, because the glUniform calls write to the program in use.
    program_->use();
    glUniformMatrix4fv(program_->getUniformLocation(GLProgram::UniformProjection), 1, GL_FALSE,
                       projection.m.data());
    // A sampler uniform takes a texture unit, not a texture id: the texture must be bound to unit
    // 0.
    glUniform1i(program_->getUniformLocation(GLProgram::UniformTexture), 0);
    for (const auto& [name, value] : values_) {
        const int location = program_->getUniformLocation(name);
        std::visit(
            [location](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The type stored in the variant picks the GL call at compile time; the last
                // branch takes Mat4, so a new type in Value needs a branch of its own.
                if constexpr (std::is_same_v<T, float>) {
                    glUniform1f(location, v);
                } else if constexpr (std::is_same_v<T, std::array<float, 2>>) {
                    glUniform2fv(location, 1, v.data());
                } else if constexpr (std::is_same_v<T, std::array<float, 4>>) {
                    glUniform4fv(location, 1, v.data());
                } else {
                    glUniformMatrix4fv(location, 1, GL_FALSE, v.m.data());
                }
            },
            value);
    }
    // Run after the stored values, so a callback wins if its name is also in values_.
    for (const auto& [name, callback] : callbacks_) {
        callback(program_.get(), program_->getUniformLocation(name));
    }
}

}  // namespace stage
