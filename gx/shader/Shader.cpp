/*
 * Makes a GL program on demand from stored sources and refreshes it after the renderer is
 * recreated. The program lives in the shared cache under its name, and this object looks it up
 * each time instead of keeping a pointer. The constructor registers a listener that leads to
 * rebind, which gives the cached program its sources again.
 */
#include "gx/shader/Shader.h"

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerCustom.h"
#include "platform/core/scene/Director.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Renderer.h"

namespace gx {

std::unique_ptr<Shader> Shader::create(const std::string& name, const std::string& vertex,
                                       const std::string& fragment) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Shader>(new Shader(name, vertex, fragment));
}

Shader::Shader(std::string name, std::string vertex, std::string fragment)
    : name_(std::move(name)), vertex_(std::move(vertex)), fragment_(std::move(fragment)) {
    // The lambda captures this, so the Shader must stay at one address; create hands it out behind
    // a unique_ptr.
    auto* listener = stage::EventListenerCustom::create(stage::Renderer::EventRendererRecreated,
                                                        [this](stage::EventCustom*) { rebind(); });
    stage::Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(listener,
                                                                                           -1);
    recreated_ = make_unique_listener(listener);
}

stage::GLProgram* Shader::getProgram() const {
    auto& cache = stage::GLProgramCache::getInstance();
    // A program already cached under this name wins, whatever sources it was made from.
    stage::GLProgram* program = cache.getGLProgram(name_);
    if (program == nullptr) {
        program = stage::GLProgram::createWithSources(vertex_, fragment_);
        cache.addGLProgram(program, name_);
    }
    return program;
}

stage::GLProgramState* Shader::createProgramState() const {
    return stage::GLProgramState::create(getProgram());
}

void Shader::rebind() {
    stage::GLProgram* program = getProgram();
    program->updateSources(vertex_, fragment_);
    // Linking needs the new context; the first draw does it when none is current.
    if (stage::Director::getInstance().getFrameDrawer() != nullptr) {
        program->link();
    }
}

}  // namespace gx
