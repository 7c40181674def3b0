/*
 * Lets a Ref tell that its target is gone without touching the target. Each entity borrows a
 * counter and notes its value; ending the entity's life raises the counter, so the noted values no
 * longer match, and frees it for a later entity.
 */
#include "platform/scene/ref.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <cxxabi.h>

#include "platform/core/log.h"
#include "platform/scene/guard.h"

namespace platform {
namespace {

struct SlotTable {
    // A deque, because growing it at the end leaves the addresses that Refs hold valid.
    std::deque<std::uint32_t> generations;
    std::vector<std::uint32_t*> vacant;
};

SlotTable& Slots() {
    // Never freed: a static Ref may be read while the program exits.
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Entity::Entity() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) table.vacant.push_back(&table.generations.emplace_back());
    life = {table.vacant.back(), *table.vacant.back()};
    table.vacant.pop_back();
}

void Entity::Expire() {
    if (!life.Alive()) return;
    // Emptying life first makes a second call, such as the destructor's, do nothing.
    auto* slot = const_cast<std::uint32_t*>(std::exchange(life, {}).slot);
    ++*slot;
    Slots().vacant.push_back(slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(pointerType.name(), {}, {}, {}), std::free};
    const std::string_view pointer = name ? name.get() : pointerType.name();
    throw std::logic_error(fmt::format("Used an empty reference to {}", pointer.substr(0, pointer.rfind('*'))));
}

void ReportCallbackFailure(const std::exception& failure) { Log(LogLevel::Error, failure.what()); }

}  // namespace platform
