#pragma once

#include "platform/prelude.h"
#include "platform/render/texture.h"

namespace content {

int EmojiCount();
/// Also for the button that shows it.
const TexturePtr& EmojiPicture(int id);
/// One hidden object for each emoji. Shown, it pops up at `place`, `size` metres across, and faces the camera.
std::vector<Ref<Object>> AddEmojis(Object& parent, Vec3 place, float size);

}  // namespace content
