/*
 * Compiles two shader sources into a GL program the first time it is needed and remembers the
 * result, good or bad. use() and getUniformLocation() both go through link(), so callers need not
 * link first, but a GL context must be current by then. The process-wide GLES flag is read at
 * compile time: it must be set before the first link, and changing it later does not touch
 * programs already built.
 */
#include "platform/render/GLProgram.h"

#include <vector>

#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/render/GL.h"

namespace stage {
namespace {

bool& glesFlag() {
    static bool gles = false;
    return gles;
}

GLuint compile(GLenum kind, const std::string& body) {
    // GLSL wants the version line before any other code, so it is put in front here and the
    // sources must not bring their own.
    const std::string header =
        glesFlag() ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
    const std::string source = header + body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::printf(LogLevel::Error, "stage", "shader does not compile: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool GLProgram::isGLES() {
    return glesFlag();
}
void GLProgram::setGLES(bool gles) {
    glesFlag() = gles;
}

GLProgram* GLProgram::createWithSources(const std::string& vertex, const std::string& fragment) {
    return makeAutoreleased<GLProgram>(vertex, fragment);
}

GLProgram::~GLProgram() {
    // At exit the context may already be gone; the driver frees it with the context then.
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GLProgram::link() {
    // A failure is remembered until reset() or updateSources(); without failed_, each later use
    // would compile and log the same error again.
    if (program_ != 0 || failed_) {
        return program_ != 0;
    }
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource_);
    if (vertex == 0 || fragment == 0) {
        failed_ = true;
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Bindings take effect at the next link, so these calls must stay before glLinkProgram.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    // Shaders still attached are only marked for deletion here; GL frees them along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::printf(LogLevel::Error, "stage", "shader program does not link: %s", log);
        glDeleteProgram(program);
        failed_ = true;
        return false;
    }
    program_ = program;
    return true;
}

void GLProgram::reset() {
    // No glDeleteProgram here: after a context loss the old id means nothing in the new context.
    // Cached locations go too, as they belong to one linked program.
    program_ = 0;
    failed_ = false;
    uniforms_.clear();
}

void GLProgram::updateSources(std::string vertex, std::string fragment) {
    vertexSource_ = std::move(vertex);
    fragmentSource_ = std::move(fragment);
    reset();
}

void GLProgram::use() {
    if (link()) {
        glUseProgram(program_);
    }
}

int GLProgram::getUniformLocation(const std::string& name) {
    if (!link()) {
        return -1;
    }
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) {
        // A name the program lacks gives -1, which is cached like any other location; the
        // glUniform calls silently ignore -1.
        it = uniforms_.emplace(name, glGetUniformLocation(program_, name.c_str())).first;
    }
    return it->second;
}

}  // namespace stage
