/*
 * Hands out the locker's next uniform, gives a till its opening money and spawns a short-lived
 * water effect.
 */
#include "player/facilities/facility_props.h"

#include "avatar/parts/part_keys.h"
#include "avatar/parts/parts_config.h"
#include "platform/assets/assets.h"
#include "platform/core/random.h"

void Locker::HandOutNext(Component& user, PartsConfig& wearer) {
  user.Owner().SetForward(Owner().Forward());
  const int meshCount = static_cast<int>(wearer.meshName.size());
  if (meshCount == 0) return;

  ++matNum;
  // The range test comes first, since meshNum may come from a wearer with more uniforms. With two
  // uniforms, the first in materials 0 and 1, (0, 1) is followed by (1, 0).
  if (meshNum >= meshCount ||
      !Assets::Exists(wearer.meshName.at(meshNum) + UniformSuffix(matNum))) {
    matNum = 0;
    if (++meshNum >= meshCount) meshNum = 0;
  }
  user.StartRoutine(wearer.UniformChange(meshNum, matNum));
}

void Register::OnStart() { money = Random::Between(moneyM, moneyH); }

void ShowTrickle(Vec3 position) {
  constexpr float kSeconds = 10;
  const Ref<Object> original = Assets::Template("Effect/Piss");
  if (!original) return;
  Object& effect = original->Copy(position, {});
  effect.SetActive(true);
  Destroy(effect, kSeconds);
}
