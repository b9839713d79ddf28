/*
 * Checks how shader programs are registered by name, shared between states and restored after the
 * renderer is recreated. The manager and the program cache are singletons that outlive a single
 * test, so each test works with program names of its own. Refused calls are recognised by their
 * return value and by the number of assertions they raise.
 */
#include <gtest/gtest.h>

#include "gx/shader/ShaderManager.h"
#include "gx/shader/ShaderUtils.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Renderer.h"
#include "tests/platform/core/AssertionCounter.h"

namespace {

class ShaderManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // No frame runs here: release what the frame's pool still holds.
        stage::AutoreleasePool::getInstance().clear();
    }
    AssertionCounter assertions_;
};

TEST_F(ShaderManagerTest, NamesAreAddedOnceAndUnknownNamesAreRefused) {
    auto& manager = gx::ShaderManager::getInstance();
    EXPECT_TRUE(manager.addShader("test_program", "void main() {}", "void main() {}"));
    EXPECT_TRUE(manager.isAdded("test_program"));
    // The name alone decides: a second registration is refused with one assertion, and the first
    // program stays in place.
    EXPECT_FALSE(manager.addShader("test_program", "", ""));
    EXPECT_EQ(assertions_.count(), 1);
    stage::GLProgram* program = manager.getProgram("test_program");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program, stage::GLProgramCache::getInstance().getGLProgram("test_program"));
    stage::RefPtr<stage::GLProgramState> state = manager.createProgramState("test_program");
    EXPECT_EQ(state->getGLProgram(), program);
    EXPECT_EQ(manager.getProgram("never_added"), nullptr);
    EXPECT_EQ(manager.createProgramState("never_added"), nullptr);
    // One assertion from the duplicate name above and one from each of the two lookups of an
    // unknown name.
    EXPECT_EQ(assertions_.count(), 3);
}

TEST_F(ShaderManagerTest, HsvProgramIsRegisteredOnceAndEachSpriteGetsItsOwnState) {
    stage::RefPtr<stage::GLProgramState> a = gx::createHsvProgramState();
    stage::RefPtr<stage::GLProgramState> b = gx::createHsvProgramState();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    // The program is shared but the states are separate, so a value set for one sprite does not
    // reach another.
    EXPECT_EQ(a->getGLProgram(), b->getGLProgram());
    EXPECT_TRUE(gx::ShaderManager::getInstance().isAdded(gx::HsvProgramName));
    EXPECT_NE(a->getGLProgram()->getFragmentSource().find("u_hsv"), std::string::npos);
    // The second call finds the program already registered; adding it again would have raised the
    // duplicate assertion.
    EXPECT_EQ(assertions_.count(), 0);
}

TEST_F(ShaderManagerTest, ProgramsAreRebuiltFromTheirSourcesWhenTheRendererIsRecreated) {
    auto& manager = gx::ShaderManager::getInstance();
    manager.addShader("rebind_program", "vertex source", "fragment source");
    stage::GLProgram* program = manager.getProgram("rebind_program");
    // Replacing the sources first makes the restoration visible. The same program object is
    // refilled, so pointers to it stay valid.
    program->updateSources("stale", "stale");
    stage::Director::getInstance().getEventDispatcher()->dispatchCustomEvent(
        stage::Renderer::EventRendererRecreated);
    EXPECT_EQ(program->getVertexSource(), "vertex source");
    EXPECT_EQ(program->getFragmentSource(), "fragment source");
}

}  // namespace
