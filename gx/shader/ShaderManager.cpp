/*
 * Maps names to Shader objects for the whole process and forwards requests to the entry found. A
 * name must be added before its program is asked for, and the sources first registered under it
 * stay.
 */
#include "gx/shader/ShaderManager.h"

#include "platform/core/base/Log.h"

namespace gx {

ShaderManager& ShaderManager::getInstance() {
    static ShaderManager manager;
    return manager;
}

bool ShaderManager::addShader(const std::string& name, const std::string& vertex,
                              const std::string& fragment) {
    if (isAdded(name)) {
        STAGE_ASSERT_FAIL();
        return false;
    }
    // Stores the sources only; the GL program is made when first requested.
    shaders_.emplace(name, Shader::create(name, vertex, fragment));
    return true;
}

stage::GLProgram* ShaderManager::getProgram(const std::string& name) const {
    auto it = shaders_.find(name);
    if (it == shaders_.end()) {
        STAGE_ASSERT_FAIL();
        return nullptr;
    }
    return it->second->getProgram();
}

stage::GLProgramState* ShaderManager::createProgramState(const std::string& name) const {
    auto it = shaders_.find(name);
    if (it == shaders_.end()) {
        STAGE_ASSERT_FAIL();
        return nullptr;
    }
    return it->second->createProgramState();
}

}  // namespace gx
