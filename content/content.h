#pragma once

/// Tells the engine how to build every asset and scene. Nothing is built yet.
void RegisterContent();

/// Registers the content, opens the title scene and runs the game's start-up hook.
void LaunchGame();
