#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/gl/names.h"

namespace platform {

/// Switches of the shaders. Each combination is compiled on first use, so nothing pays for what it lacks.
enum Feature : unsigned {
    kTextured = 1 << 0,
    kEmissionMap = 1 << 1,
    kGlossy = 1 << 2,
    kCutout = 1 << 3,
    kBlended = 1 << 4,
    kUnlit = 1 << 5,
    kTwoSided = 1 << 6,
    kShadowed = 1 << 7,
    kLights = 1 << 8,
    kIndoor = 1 << 9,
    kPremultiplied = 1 << 10,
    kSmoothEdges = 1 << 11,
    kSoftware = 1 << 12
};

constexpr unsigned FeatureIf(bool condition, unsigned features) { return condition ? features : 0; }

/// A file of data/shaders, which holds both stages. The setters work on the program in use.
class Program {
public:
    /// Throws DataError when it does not compile.
    Program(std::string_view shader, unsigned features);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    void Set(const char* uniform, int value) { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, std::span<const Vec4> values) {
        glUniform4fv(Find(uniform), values.size(), &values[0].x);
    }
    void Set(const char* uniform, const glm::mat3& value) { glUniformMatrix3fv(Find(uniform), 1, false, &value[0].x); }
    void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform);

    GLuint name = glCreateProgram();
    std::map<const char*, GLint> locations;  ///< by the address of the name, which is always a literal
};

class Programs {
public:
    explicit Programs(unsigned commonFeatures) : commonFeatures(commonFeatures) {}

    Program& Use(std::string_view shader, unsigned features = 0);
    /// Lets the driver free what its compiler keeps between programs, once a frame has made any; it is set up again
    /// for the next.
    void ReleaseCompiler();

private:
    unsigned commonFeatures;
    bool compiled = false;  ///< since the compiler was last released
    std::map<std::pair<unsigned, std::string>, Program> programs;
    Program* inUse = nullptr;
};

}  // namespace platform
