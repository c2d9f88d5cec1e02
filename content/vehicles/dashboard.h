#pragma once

class UIManager;
class ZarnManager;

/// Puts a car's wheel, speed dial and pedals on a screen under the manager's `zarn`, so that they
/// show while it drives.
void BuildDashboard(ZarnManager& manager, UIManager& hud);
