#pragma once
// One named program of the toolkit: its sources, and the rebuilding of the
// platform's program of that name when the renderer is recreated.
#include <memory>
#include <string>

#include "gx/node/NodeFunctions.h"

namespace stage {
class GLProgram;
class GLProgramState;
}  // namespace stage

namespace gx {

class Shader {
public:
    static std::unique_ptr<Shader> create(const std::string& name, const std::string& vertex,
                                          const std::string& fragment);

    // The program cache's program of this name, made from the sources on first use.
    stage::GLProgram* getProgram() const;
    stage::GLProgramState* createProgramState() const;
    void rebind();
    const std::string& getName() const { return name_; }

private:
    Shader(std::string name, std::string vertex, std::string fragment);

    std::string name_;
    std::string vertex_;
    std::string fragment_;
    UniqueListener recreated_;
};

}  // namespace gx
