#pragma once

#include "platform/core/enum_names.h"
#include "platform/scene/object.h"

/// Who a character model is. Both values come with the model and never change.
class NetworkPlayer : public Component {
 public:
  /// The names begin asset keys, and the numbers index per-type offsets.
  enum class CharaType { AOI, SATOMI, TAICHI, YUI, TORU, GOROU, BREVAN };
  enum class Sex { MALE, FEMALE };

  CharaType charaType = CharaType::AOI;
  Sex sex = Sex::FEMALE;

  /// AOI, SATOMI and TAICHI change clothes by changing their body mesh.
  bool IsUniformModel() const { return charaType <= CharaType::TAICHI; }
  bool IsVrmModel() const { return charaType == CharaType::YUI || charaType == CharaType::TORU; }
};
