/*
 * Hands the content's registration function to the platform's game loop, whose result becomes the
 * exit code.
 */
#include "content/content.h"
#include "platform/host/game_loop.h"

int main() { return platform::RunGame(content::Register); }
