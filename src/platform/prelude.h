#pragma once

// What every header of the game starts from: the scene model, with the platform's names in scope.

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

using namespace platform;
