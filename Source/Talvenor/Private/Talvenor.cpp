/*
 * Registers the game's primary module with the engine's default implementation.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Talvenor, "Talvenor");
