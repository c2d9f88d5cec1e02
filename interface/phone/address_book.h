#pragma once

#include "platform/scene/object.h"

class InputField;
class Text;

/// The phone's list of contacts, which exists for as long as this is enabled.
class OpenAddress : public Component {
 public:
  Ref<Object> content;
  Ref<Object> cell;  // a template with a PhoneCall

  void OnEnabled() override;
  void OnDisabled() override;
};

/// A contact's cell. Whoever is called comes and follows the player.
class PhoneCall : public Component {
 public:
  int pid = 0;
  Ref<Text> itemName;

  void Call();
  void AllCall();
};

/// A fixed cell that calls an NPC by its place in the order of arrival.
class ItemCell : public Component {
 public:
  Ref<Text> itemName;
  int id = 0;

  void Call();
};

/// Gives an ItemCell's NPC a nickname, and saves.
class ChangeNickname : public Component {
 public:
  Ref<InputField> nicknameText;
  Ref<ItemCell> itemCell;

  void GiveNickname();
};
