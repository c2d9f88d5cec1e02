#pragma once

/// The templates "UI/Alert", "UI/OperationText", "UI/UpMoveText", "UI/DamageUI" and "UI/FaceIcon",
/// and the town's own advert service unless another has been chosen.
void RegisterScreens();
