#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/save/record_json.h"

/// The save store: texts by key, read from the save file on first use. Changes stay in memory until
/// `Save`, or until the game quits. An empty key is refused with std::invalid_argument.
class SaveData {
 public:
  /// `fallback` when the key is absent or its text does not parse.
  template <class T>
  static T GetClass(const std::string& key, T fallback) {
    const std::string* text = Find(key);
    return text ? RecordJson<T>::Read(*text).value_or(std::move(fallback)) : fallback;
  }
  template <class T>
  static void SetClass(const std::string& key, const T& record) {
    SetString(key, RecordJson<T>::Write(record));
  }
  template <class T>
  static std::vector<T> GetList(const std::string& key, std::vector<T> fallback) {
    return GetClass(key, Serialization<T>{std::move(fallback)}).target;
  }
  template <class T>
  static void SetList(const std::string& key, const std::vector<T>& list) {
    SetClass(key, Serialization<T>{list});
  }

  static std::string GetString(const std::string& key, const std::string& fallback);
  static void SetString(const std::string& key, std::string text);
  /// 0 when the stored text is no number.
  static int GetInt(const std::string& key, int fallback);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float fallback);
  static void SetFloat(const std::string& key, float value);

  static void Remove(const std::string& key);
  static bool ContainsKey(const std::string& key);
  static std::vector<std::string> Keys();
  static void Clear();

  /// False, with the reason logged and the old file untouched, when it cannot be written.
  [[nodiscard]] static bool Save();

  /// The key of a record within a slot, such as "NPCData_0".
  static std::string SlotKey(const std::string& name, int slot);
  static std::string FileName();

 private:
  class SaveDataBase;

  static SaveDataBase& Store();
  static const std::string* Find(const std::string& key);

  static std::unique_ptr<SaveDataBase> savedatabase;
};
