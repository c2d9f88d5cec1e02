#pragma once

/// The flower that bites, and the goose that sees visitors off.
void AddDockCreatures();
