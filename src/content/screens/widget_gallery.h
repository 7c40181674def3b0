#pragma once

namespace content {

/// A canvas with one of every widget, to judge the theme by.
void BuildWidgetGallery();

}  // namespace content
