#include "platform/scene/engine.h"

int main() { platform::Engine engine; }
