#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/object.h"

class AvatarValue;
class Slider;
class Text;
struct Material;

/// A panel with a slider from 0 to 255 and a value label for each of red, green and blue.
class ColorSliders : public Component {
 public:
  static constexpr float kFull = 255;

  Ref<Slider> red, green, blue;
  Ref<Text> rVal, gVal, bVal;
  Ref<Object> menu;

 protected:
  Color Mixed() const;
  /// Moves the sliders without raising their events.
  void Show(Color color);
  void ShowValues();
};

/// Tints the preview's hair.
class ColorChange : public ColorSliders {
 public:
  Ref<Object> model;     // the hair
  bool process = false;  // whether the sliders count

  void OnEnabled() override { process = true; }
  void OnDisabled() override { process = false; }

  void OnColor();
  void OnMenu() { menu->SetActive(!menu->ActiveSelf()); }
  /// Gives new hair its wearer's colour, whether or not the panel is open.
  void TakeOver(Object& hair, AvatarValue& wearer);

 private:
  Ref<AvatarValue> wearer_;
};

/// Colours the editable uniform, one piece at a time.
class EditableColor : public ColorSliders {
 public:
  std::vector<Ref<Object>> model;  // the pieces, once they have been worn
  Ref<Text> selectName;
  int num = 0;

  void OnMenu();
  /// Steps to the next piece.
  void SelectModel() { Select((num + 1) % static_cast<int>(model.size())); }
  void OnColor();

 private:
  Material& Cloth() const;
  void Select(int piece);
};
