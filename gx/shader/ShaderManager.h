#pragma once
// The toolkit's programs by name.
#include <map>
#include <memory>
#include <string>

#include "gx/shader/Shader.h"

namespace gx {

class ShaderManager {
public:
    static ShaderManager& getInstance();

    // False (and an assertion line) for a name already added.
    bool addShader(const std::string& name, const std::string& vertex, const std::string& fragment);
    bool isAdded(const std::string& name) const { return shaders_.count(name) != 0; }
    // Null, with an assertion line, for names never added.
    stage::GLProgram* getProgram(const std::string& name) const;
    stage::GLProgramState* createProgramState(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

}  // namespace gx
