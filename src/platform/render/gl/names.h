#pragma once

#include <span>

#include <GLES3/gl3.h>

namespace platform {

/// Owns one object of the graphics context.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Make(1, &name); }
    ~GlName() { Delete(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// Where the shaders look for each input.
enum Attribute : GLuint { kPositionAttribute, kUvAttribute, kColorAttribute, kNormalAttribute, kModelAttribute };
enum TextureUnit : GLuint { kMainUnit, kEmissionUnit, kShadowUnit, kSurroundingsUnit };

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Binds the buffer and replaces its contents.
template <class Items>
void Fill(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(items).size_bytes(), items.data(), usage);
}

/// Reads an attribute from the bound buffer: floats, or bytes that stand for 0..1.
inline void PointAttribute(GLuint attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

inline void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace platform
