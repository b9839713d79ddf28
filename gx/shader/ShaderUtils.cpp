/*
 * Writes GLSL for separable Gaussian blurs and registers it, along with the HSV program, in
 * ShaderManager. Both blur generators derive their samples from blurTaps with the same arguments,
 * which makes the vertex stage's coordinate slots line up with the fragment stage's weights. The
 * program name encodes the parameters that shape the source, so a repeated request finds the
 * program already registered. One program blurs along one axis; a full blur needs a pass with
 * each.
 */
#include "gx/shader/ShaderUtils.h"

#include <cmath>
#include <cstdio>

#include "gx/shader/ShaderManager.h"
#include "platform/render/GLProgramCache.h"

namespace gx {
namespace {

// Textures are premultiplied: the matrix works on the straight colour.
constexpr const char* HsvFragmentShader = R"(
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat4 u_hsv;
out vec4 fragColor;
void main() {
    vec4 texel = texture(u_texture, v_texCoord);
    float alpha = texel.a;
    vec3 straight = alpha > 0.0 ? texel.rgb / alpha : vec3(0.0);
    vec4 adjusted = u_hsv * vec4(straight, 1.0);
    fragColor = vec4(clamp(adjusted.rgb, 0.0, 1.0) * alpha, alpha) * v_color;
}
)";

std::string format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

// Needs a positive sigma, since it divides by it. For taps 2 and sigma 1 the raw weights 0.3989,
// 0.2420 and 0.0540 sum to 0.9909 with the outer two doubled, giving 0.4026, 0.2442 and 0.0545.
// Zero taps give the single weight 1.
std::vector<float> blurWeights(std::size_t taps, float sigma) {
    std::vector<float> w(taps + 1);
    double sum = 0.0;
    for (std::size_t i = 0; i <= taps; ++i) {
        const double x = static_cast<double>(i) / sigma;
        w[i] = static_cast<float>(0.3989423 / sigma * std::exp(-0.5 * x * x));
        // An outer weight is stored once but sampled on both sides of the centre, so it counts
        // twice.
        sum += (i == 0 ? 1.0 : 2.0) * w[i];
    }
    // Cutting the curve off at taps loses its tail; dividing by the sum keeps the picture's
    // overall brightness.
    for (float& weight : w) {
        weight = static_cast<float>(weight / sum);
    }
    return w;
}

std::vector<BlurTap> blurTaps(std::size_t taps, bool linearSampling, float sigma) {
    const std::vector<float> w = blurWeights(taps, sigma);
    std::vector<BlurTap> result;
    // An odd count would leave the last tap without a partner, so it falls back to one sample per
    // texel.
    if (!linearSampling || taps % 2 != 0) {
        for (std::size_t i = 1; i <= taps; ++i) {
            result.push_back({static_cast<float>(i), w[i]});
        }
        return result;
    }
    // The condition adds to i because taps - 1 would wrap round for zero taps.
    for (std::size_t i = 1; i + 1 <= taps; i += 2) {
        const float weight = w[i] + w[i + 1];
        // The weighted mean position makes the bilinear filter mix both texels in the ratio of
        // their weights. For taps 2 and sigma 1, weights 0.2442 and 0.0545 merge into 0.2987 at
        // offset 1.182.
        const float offset = (i * w[i] + (i + 1) * w[i + 1]) / weight;
        result.push_back({offset, weight});
    }
    return result;
}

// The size is the texture's length in texels along the blur axis; dividing an offset by it gives
// texture coordinates.
std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t taps,
                                   bool linearSampling, float sigma) {
    const std::vector<BlurTap> samples = blurTaps(taps, linearSampling, sigma);
    const std::size_t n = samples.size();
    std::string source =
        "in vec2 a_position;\nin vec4 a_color;\nin vec2 a_texCoord;\nuniform mat4 u_MVPMatrix;\n"
        "out vec4 v_color;\nout vec2 v_texCoord;\n";
    source += "out vec2 v_blurTexCoords[" + std::to_string(2 * n) + "];\n";
    source +=
        "void main() {\n    gl_Position = u_MVPMatrix * vec4(a_position, 0.0, 1.0);\n"
        "    v_color = a_color;\n    v_texCoord = a_texCoord;\n";
    auto line = [&](std::size_t slot, float offset) {
        char component[64];
        // The division stays in the shader text: offset 1 and size 256 give 1.0000000000 / 256.0.
        // The appended .0 makes the size a float literal.
        std::snprintf(component, sizeof component, "%13.10f / %zu.0", offset, size);
        const std::string along = component;
        const std::string vec = vertical ? "vec2(0.0, " + along + ")" : "vec2(" + along + ", 0.0)";
        source += "    v_blurTexCoords[" + std::to_string(slot) + "] = a_texCoord + " + vec + ";\n";
    };
    // Slots run from the farthest negative offset to the farthest positive one. With two samples,
    // slots 0 to 3 hold -s1, -s0, s0 and s1. Testing i before the decrement lets the unsigned
    // index stop at zero.
    std::size_t slot = 0;
    for (std::size_t i = n; i-- > 0;) {
        line(slot++, -samples[i].offset);
    }
    for (std::size_t i = 0; i < n; ++i) {
        line(slot++, samples[i].offset);
    }
    source += "}\n";
    return source;
}

std::string createBlurFragmentShader(std::size_t taps, bool linearSampling, float sigma) {
    const std::vector<float> w = blurWeights(taps, sigma);
    const std::vector<BlurTap> samples = blurTaps(taps, linearSampling, sigma);
    const std::size_t n = samples.size();
    std::string source = "in vec4 v_color;\nin vec2 v_texCoord;\nuniform sampler2D u_texture;\n";
    source += "in vec2 v_blurTexCoords[" + std::to_string(2 * n) + "];\nout vec4 fragColor;\n";
    source += "void main() {\n    vec4 sum = vec4(0.0);\n";
    // The centre weight comes from blurWeights, since blurTaps leaves the centre out.
    source += "    sum += texture(u_texture, v_texCoord) * " + format("%.10f", w[0]) + ";\n";
    // Slots must be walked in the vertex shader's order, or a weight would meet the wrong
    // coordinate.
    std::size_t slot = 0;
    for (std::size_t i = n; i-- > 0;) {
        source += "    sum += texture(u_texture, v_blurTexCoords[" + std::to_string(slot++) +
                  "]) * " + format("%.10f", samples[i].weight) + ";\n";
    }
    for (std::size_t i = 0; i < n; ++i) {
        source += "    sum += texture(u_texture, v_blurTexCoords[" + std::to_string(slot++) +
                  "]) * " + format("%.10f", samples[i].weight) + ";\n";
    }
    source += "    fragColor = sum * v_color;\n}\n";
    return source;
}

// Horizontal, size 256, 4 taps, linear and sigma 1.5 give gx_horizontal_blur_256_4_1_1.500000.
// Sigmas that agree to six decimals share a name and therefore a program.
std::string blurProgramName(bool vertical, std::size_t size, std::size_t taps, bool linearSampling,
                            float sigma) {
    char name[128];
    std::snprintf(
        name, sizeof name,
        vertical ? "gx_vertical_blur_%zu_%zu_%d_%.6f" : "gx_horizontal_blur_%zu_%zu_%d_%.6f", size,
        taps, linearSampling ? 1 : 0, static_cast<double>(sigma));
    return name;
}

namespace {

stage::GLProgram* blurProgram(bool vertical, std::size_t size, std::size_t taps,
                              bool linearSampling, float sigma) {
    const std::string name = blurProgramName(vertical, size, taps, linearSampling, sigma);
    auto& manager = ShaderManager::getInstance();
    // Checked first because addShader asserts on a repeated name; it also saves generating the
    // sources again.
    if (!manager.isAdded(name)) {
        manager.addShader(name, createBlurVertexShader(vertical, size, taps, linearSampling, sigma),
                          createBlurFragmentShader(taps, linearSampling, sigma));
    }
    return manager.getProgram(name);
}

}  // namespace

stage::GLProgram* createHorizontalBlurProgram(std::size_t size, std::size_t taps,
                                              bool linearSampling, float sigma) {
    return blurProgram(false, size, taps, linearSampling, sigma);
}

stage::GLProgram* createVerticalBlurProgram(std::size_t size, std::size_t taps, bool linearSampling,
                                            float sigma) {
    return blurProgram(true, size, taps, linearSampling, sigma);
}

// Callers share one program but each gets a separate state, through which a sprite uploads its own
// matrix.
stage::GLProgramState* createHsvProgramState() {
    auto& manager = ShaderManager::getInstance();
    if (!manager.isAdded(HsvProgramName)) {
        manager.addShader(HsvProgramName, stage::GLProgramCache::getSpriteVertexShader(),
                          HsvFragmentShader);
    }
    return manager.createProgramState(HsvProgramName);
}

}  // namespace gx
