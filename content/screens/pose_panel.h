#pragma once

class UIManager;

/// The card that the HUD's "Pose" button opens. It leaves the view and the controls free.
void BuildPosePanel(UIManager& hud);
