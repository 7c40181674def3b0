#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace platform {

class Text;

/// A line of news that shows for a moment.
class Solvar_InfoLabel : public Component {
public:
    Ref<Object> panel;  ///< a child, shown with the text
    Ref<Text> text;
    float seconds = 2.5f;

    /// Does nothing in a scene without a label.
    static void ShowInfo(std::string_view info);

private:
    void Awake() override;

    static inline Ref<Solvar_InfoLabel> instance;
};

}  // namespace platform
