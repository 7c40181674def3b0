/*
 * Builds preference keys from a car's number and the literals in kParts: rim variant 1 of car 2
 * has the lock key "2Ring1".
 */
#include "garage/parts/item_type.h"

#include <fmt/core.h>

#include "platform/store/preferences.h"

std::string LockKey(int carID, ItemType type, int variant) {
    return fmt::format("{}{}{}", carID, InfoOf(type).lockLiteral, variant);
}

std::string IdKey(int carID, ItemType type) { return fmt::format("{}{}", carID, InfoOf(type).idLiteral); }

int StoredVariant(int carID, ItemType type) { return platform::Prefs().GetInt(IdKey(carID, type)); }
