/*
 * Builds shader programs from a single source file for both stages and keeps each by its name and
 * features. A program's text is its preamble followed by the file with its includes expanded.
 * Programs::Use builds what is new and remembers which program is bound, so a glUseProgram call
 * made elsewhere would leave that record stale.
 */
#include "platform/render/gl/programs.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "platform/core/data_file.h"

namespace platform {
namespace {

/// In the order of the bits.
constexpr std::array kFeatureNames{"TEXTURED",      "EMISSION_MAP", "GLOSSY",   "CUTOUT", "BLENDED",
                                   "UNLIT",         "TWO_SIDED",    "SHADOWED", "LIGHTS", "INDOOR",
                                   "PREMULTIPLIED", "SMOOTH_EDGES", "SOFTWARE"};

constexpr std::array kSamplers{std::pair{"uTexture", kMainUnit}, std::pair{"uEmissionMap", kEmissionUnit},
                               std::pair{"uShadowMap", kShadowUnit}, std::pair{"uSurroundings", kSurroundingsUnit}};

/// The file with its includes in place.
std::string ReadSource(std::string_view file) {
    constexpr std::string_view kInclude = "#include \"";
    std::string text = ReadTextFile(DataPath(fmt::format("shaders/{}", file)));
    for (std::size_t at; (at = text.find(kInclude)) != std::string::npos;) {
        const std::size_t start = at + kInclude.size(), end = text.find('"', start);
        // The inserted text has its own includes expanded already, by the recursion.
        text.replace(at, end + 1 - at, ReadSource(text.substr(start, end - start)));
    }
    return text;
}

std::string Preamble(GLenum stage, unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    // Each name is defined, as 0 or 1, so shaders must test the value and not whether it is
    // defined. Features 5 sets TEXTURED and GLOSSY to 1 and the rest to 0.
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit)
        text += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
    return text;
}

/// Gives the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char remarks[2048] = "";
    glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    return remarks;
}

}  // namespace

Program::Program(std::string_view shader, unsigned features) {
    const std::string source = ReadSource(fmt::format("{}.glsl", shader));
    std::string remarks;
    for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER})
        remarks += Attach(name, stage, Preamble(stage, features) + source);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char linkRemarks[2048] = "";
        glGetProgramInfoLog(name, sizeof linkRemarks, nullptr, linkRemarks);
        // A constructor that throws never reaches the destructor, so the program is deleted here.
        glDeleteProgram(name);
        throw DataError(fmt::format("shaders/{}.glsl: {}{}", shader, remarks, linkRemarks));
    }
    // Uniforms go to the program in use, so this must come before the samplers are set.
    Use();
    for (const auto& [sampler, unit] : kSamplers) Set(sampler, static_cast<int>(unit));
}

GLint Program::Find(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    // A uniform the program lacks gives -1, which is kept too and which GL ignores when setting.
    if (isNew) entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

Program& Programs::Use(std::string_view shader, unsigned features) {
    // The common features are left out of the key because they are the same for all programs here.
    // Map entries stay in place, so inUse and returned references survive later additions.
    const auto [entry, isNew] =
        programs.try_emplace({features, std::string(shader)}, shader, features | commonFeatures);
    Program& program = entry->second;
    compiled |= isNew;
    if (inUse != &program) program.Use();
    return *(inUse = &program);
}

void Programs::ReleaseCompiler() {
    if (std::exchange(compiled, false)) glReleaseShaderCompiler();
}

}  // namespace platform
