/*
 * Asks the current GL context what it can do, and so must run after one is made current.
 */
#include "platform/render/gl/abilities.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

namespace platform {
namespace {

bool Mentions(GLenum description, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(description));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace

Abilities Abilities::OfContext() {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"})
        if (Mentions(GL_RENDERER, name)) return {.software = true};
    Abilities most;
    glGetIntegerv(GL_MAX_SAMPLES, &most.samples);
    // The limit may be queried only where the extension exists; otherwise the struct's 1 stays.
    if (Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most.maxAnisotropy);
    // A device that offers 16 and 8 gets 8 and 4.
    return {.maxAnisotropy = std::min(most.maxAnisotropy, 8.f), .samples = std::min(most.samples, 4)};
}

}  // namespace platform
