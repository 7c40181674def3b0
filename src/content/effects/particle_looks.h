#pragma once

// The pictures that particles wear. They are white where they are lit, and take the particle's colour.

#include "platform/core/bitmap.h"
#include "platform/prelude.h"

namespace content {

/// A billow of smoke or dust.
Bitmap PaintPuff();
/// A thin billow with small stones in it.
Bitmap PaintGrit();
Bitmap PaintShard();

}  // namespace content
