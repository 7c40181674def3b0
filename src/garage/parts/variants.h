#pragma once

#include "platform/prelude.h"

/// The variants of one kind of part on one car. A variant is the objects that show together, such as four rims.
/// An index that names no variant is no error: there is nothing to show.
class Variants {
public:
    /// Makes `object` a piece of that variant.
    void Add(int id, Ref<Object> object);
    int Count() const { return static_cast<int>(groups.size()); }
    /// The first variant on show; -1 when there is none.
    int Shown() const;

    void Switch(int id, bool state);
    void ShowOnly(int id);
    void HideAll() { ShowOnly(-1); }

private:
    std::vector<std::vector<Ref<Object>>> groups;
};
