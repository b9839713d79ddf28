/*
 * Holds the shader sources of the built-in sprite programs and a name-to-program map that is
 * filled with them when getInstance() is first called. The constructor only stores sources, and
 * compiling waits for a program's first use.
 */
#include "platform/render/GLProgramCache.h"

namespace stage {
namespace {

// The three input names must match those GLProgram::link() binds to slots 0 to 2; a renamed input
// would lose its fixed slot.
constexpr const char* VertexShader = R"(
in vec2 a_position;
in vec4 a_color;
in vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Multiplying all four channels keeps the result premultiplied when both texture and vertex colour
// are.
constexpr const char* FragmentShader = R"(
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    fragColor = texture(u_texture, v_texCoord) * v_color;
}
)";

// Premultiplied grey keeps alpha and takes the luminance of the colour.
constexpr const char* GrayFragmentShader = R"(
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    vec4 c = texture(u_texture, v_texCoord) * v_color;
    float grey = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
    fragColor = vec4(grey, grey, grey, c.a);
}
)";

}  // namespace

const char* GLProgramCache::getSpriteVertexShader() {
    return VertexShader;
}

GLProgramCache& GLProgramCache::getInstance() {
    static GLProgramCache cache;
    return cache;
}

GLProgramCache::GLProgramCache() {
    programs_[GLProgram::PositionTextureColor] =
        GLProgram::createWithSources(VertexShader, FragmentShader);
    programs_[GLProgram::PositionTextureColorGray] =
        GLProgram::createWithSources(VertexShader, GrayFragmentShader);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
    // Uses find, not the index operator, which would insert a null program for an unknown name and
    // leave resetAll() to call through it.
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second.get();
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    programs_[name] = program;
}

void GLProgramCache::resetAll() {
    for (auto& [name, program] : programs_) {
        program->reset();
    }
}

}  // namespace stage
