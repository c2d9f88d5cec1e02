/*
 * Reads the text file that says where numbered parts hang on a character type. The constructor
 * keeps its lines, At parses the one asked for, and Apply hangs the part from the named bone.
 */
#include "avatar/parts/placement_file.h"

#include "platform/core/text.h"
#include "platform/system/system.h"

namespace {

/// The first `count` numbers of a field.
std::optional<Vec4> ParseNumbers(std::string_view field, size_t count) {
  const std::vector<std::string_view> pieces = Split(field, ',');
  // Extra numbers are ignored: "1,2,3,4" with a count of 3 gives 1, 2, 3.
  if (pieces.size() < count) return std::nullopt;
  Vec4 numbers;
  for (size_t i = 0; i < count; ++i) {
    const std::optional<float> number = ParseFloat(pieces[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

// Depth first, the object itself before its children. A hidden child is skipped with everything
// below it, so a bone of the same name in there is not found.
Object* FindShown(Object& object, const std::string& name) {
  if (object.Name() == name) return &object;
  for (Object* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    if (Object* found = FindShown(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<Placement> Placement::Parse(std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, '|');
  if (fields.size() < 4) return std::nullopt;
  const auto position = ParseNumbers(fields[0], 3);
  const auto rotation = ParseNumbers(fields[1], 4);
  const auto scale = ParseNumbers(fields[2], 3);
  if (!position || !rotation || !scale) return std::nullopt;
  // The file has w last, Quat takes it first; "0,0,0,2" is normalized to no rotation.
  return Placement{Vec3(*position),
                   glm::normalize(Quat(rotation->w, rotation->x, rotation->y, rotation->z)),
                   Vec3(*scale), std::string(fields[3])};
}

void Placement::Apply(Object& part, Object& model) const {
  Object* parent = FindShown(model, parentName);
  if (!parent) return;
  part.SetParent(parent, Object::Keep::kLocalPose);
  part.SetLocalPose(position, rotation);
  part.SetLocalScale(scale);
}

PlacementFile::PlacementFile(NetworkPlayer::CharaType type, Parts kind) {
  const auto text = System::ReadStreamingText("/Text/" + SeriesKey(type, kind) + ".txt");
  if (!text) return;
  for (const std::string_view line : Split(*text, '\n')) lines_.emplace_back(line);
}

// A number outside the file and a malformed line both give nothing.
std::optional<Placement> PlacementFile::At(int number) const {
  if (number < 0 || number >= Count()) return std::nullopt;
  return Placement::Parse(lines_[number]);
}
