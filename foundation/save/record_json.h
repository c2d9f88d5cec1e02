#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The stored form of a list.
template <class T>
struct Serialization {
  std::vector<T> target;

  void Fields(auto&& field) { field("target", target); }
};

/// The save file's top level: the i-th value belongs to the i-th key.
struct SaveFileContents {
  std::vector<std::string> keys;
  std::vector<std::string> values;

  void Fields(auto&& field) {
    field("keys", keys);
    field("values", values);
  }
  /// Nothing unless both lists are there and hold only texts.
  static std::optional<SaveFileContents> Parse(std::string_view text);
};

/// A record as compact JSON. The stored record types are listed in record_json.cpp, which keeps the
/// JSON library out of every other file.
template <class Record>
struct RecordJson {
  static std::string Write(Record record);
  /// Nothing when the text is no JSON object. A field that is absent, of the wrong type or out of
  /// its type's range keeps its default.
  static std::optional<Record> Read(std::string_view text);
};
