/*
 * Starts one endless routine for each animal, which fires the triggers of kRound in turn.
 */
#include "world/props/herd.h"

#include "platform/anim/animator.h"

void inekAnimasyonlar::Start() {
    // Animators and delays pair by index: with five animators and three delays, only the first
    // three animals move.
    for (std::size_t i = 0; i < std::min(inekAnimators.size(), gecikmeSuresi.size()); ++i)
        StartRoutine(Live(inekAnimators[i], gecikmeSuresi[i]));
}

Routine inekAnimasyonlar::Live(Ref<Animator> animal, float delay) {
    co_await Seconds{delay};
    while (animal) {
        for (const auto& [trigger, seconds] : kRound) {
            // The animal may have gone during the last wait, so it is tested again before each
            // trigger.
            if (animal) animal->SetTrigger(trigger);
            co_await Seconds{seconds};
        }
    }
}
