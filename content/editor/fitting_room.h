#pragma once

/// The room behind the avatar editor's preview, which stands on the origin and is seen from +Z.
void BuildFittingRoom();
