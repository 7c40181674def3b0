/*
 * Keeps the pieces of each variant in a list at its id and switches whole lists, passing over ids
 * outside the range.
 */
#include "garage/parts/variants.h"

void Variants::Add(int id, Ref<Object> object) {
    // Ids may come in any order: adding id 3 first makes four groups, with 0 to 2 empty.
    groups.resize(std::max(Count(), id + 1));
    groups[id].push_back(object);
}

int Variants::Shown() const {
    for (int id = 0; id < Count(); ++id)
        if (std::ranges::any_of(groups[id], [](const Ref<Object>& piece) { return piece && piece->ActiveSelf(); }))
            return id;
    return -1;
}

void Variants::Switch(int id, bool state) {
    if (id >= 0 && id < Count()) SetActive(groups[id], state);
}

void Variants::ShowOnly(int id) {
    for (int each = 0; each < Count(); ++each)
        if (each != id) Switch(each, false);
    Switch(id, true);
}
