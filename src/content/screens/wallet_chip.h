#pragma once

#include "content/screens/panels.h"

class T_Money;

namespace content {

/// The scene's wallet, shown as a chip. It works whether or not the chip is on show.
Ref<T_Money> AddWallet(View<> parent);

}  // namespace content
