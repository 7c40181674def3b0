/*
 * Sets up framebuffers that are drawn into and then sampled, with or without multisampling.
 * Without it, `drawn` writes straight into the picture; with it, `drawn` holds multisampled
 * buffers and Resolve must run before the picture is sampled. The constructor, Resolve and
 * CopyDepthTo all change the framebuffer binding and leave the viewport alone, so call Bind before
 * drawing.
 */
#include "platform/render/gl/target.h"

namespace platform {
namespace {

// Works on the framebuffer bound at the time. Zero samples gives plain storage.
void Attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void AllocateTexture(GLenum format, glm::ivec2 size) {
    // This storage is immutable: another size or format needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

// Sizes below 1 are raised to 1, as GL refuses empty storage.
Target::Target(glm::ivec2 wanted, int samples) : size(glm::max(wanted, 1)), samples(samples) {
    BindTexture(kMainUnit, picture);
    AllocateTexture(GL_RGBA8, size);
    glBindFramebuffer(GL_FRAMEBUFFER, samples ? resolved : drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    // Clears the picture to opaque black, so that sampling it before anything is drawn gives a
    // defined colour.
    glClearBufferfv(GL_COLOR, 0, std::data({0.f, 0.f, 0.f, 1.f}));
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (samples) Attach(GL_COLOR_ATTACHMENT0, sampledColor, GL_RGBA8, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, size.x, size.y);
}

void Target::Resolve() const {
    if (!samples) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    // A multisampled blit cannot scale, so both rectangles are the same.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::CopyDepthTo(const Target& other, glm::ivec2 corner, glm::ivec2 to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.drawn);
    // GL allows only nearest filtering for depth, and needs equal depth formats, which the
    // constructor's fixed 24 bits ensure.
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + to.x, corner.y + to.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace platform
