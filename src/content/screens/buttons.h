#pragma once

#include "content/screens/panels.h"
#include "platform/ui/button.h"

namespace content {

enum class Look { Primary, Secondary, Danger };

// These dress a view that already carries its widget, which may be any kind of button.
void DressButton(View<> button, std::string_view text, std::string_view icon, Look look);
void DressIconButton(View<> button, std::string_view icon, Look look);

/// 220 wide. Its text is the child "Label", its icon the child "Icon".
View<Button> AddButton(View<> parent, std::string_view text, std::string_view icon = {}, Look look = Look::Secondary);
/// A disc with an icon.
View<Button> AddIconButton(View<> parent, std::string_view icon, Look look = Look::Secondary,
                           float size = theme::kTouch);
/// A card with a large icon over a caption.
View<Button> AddTile(View<> parent, std::string_view text, std::string_view icon, Vec2 size = {132, 112});

}  // namespace content
