#pragma once

#include "garage/parts/item_type.h"
#include "platform/prelude.h"

class T_Shop;
class Variants;

/// The variants of a kind of part on the car on show; null while there is no car.
Variants* VariantsOnShow(ItemType type);

/// Tries the variants of one kind of part on the car on show. One that the car owns is stored as worn at once; for any
/// other it opens the purchase window. It lives on its panel, and ends a preview when that closes.
class PartSelector : public Component {
public:
    explicit PartSelector(ItemType type) : type(type) {}

    const ItemType type;
    Ref<T_Shop> tShop;
    int Id = 0;       ///< the variant on show
    Event<> Changed;  ///< after the panel opens, and after each choice

    void Select(int id);
    // These two wrap round the car's variants, and fit the free one without a purchase.
    void Next() { Step(1); }
    void Prev() { Step(-1); }
    /// Puts back what the car wears, and drops the pending purchase.
    void Revert();
    void UpdateLocks();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { Revert(); }
    void Preview(int id);
    void Step(int direction);
};
