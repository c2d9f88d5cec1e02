/*
 * Hides the building aids at the start, and switches the neon by changing the emission keyword of
 * its materials together with its objects.
 */
#include "foundation/map/map_manager.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"

void MapManager::OnStart() {
  if (cullingObj) cullingObj->SetActive(false);
  for (const Ref<Object>& dummy : dummyOnNavmesh) dummy->Get<MeshRenderer>()->SetEnabled(false);
}

void MapManager::SwitchNeon(bool on) {
  for (const auto& material : neonMaterial) material->SetKeyword("_EMISSION", on);
  for (const Ref<Object>& object : neonObject) object->SetActive(on);
}
