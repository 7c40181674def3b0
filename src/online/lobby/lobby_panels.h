#pragma once

#include "platform/prelude.h"
#include "platform/ui/text.h"

// The lobby's panels live in the garage, and the lobby outlives them: each of these skips what is gone.

inline void ShowIf(const Ref<Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
inline void WriteIf(const Ref<Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}
/// An English source, in the player's language.
inline void SayIf(const Ref<Text>& label, std::string_view english) {
    if (label) label->SetSource(english);
}
