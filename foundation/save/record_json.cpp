/*
 * Turns the stored records into JSON text and back. Writing and reading are two recursive
 * templates that choose a branch by the value's type; for a record they call its Fields, so one
 * list of names serves both directions. Reading starts from a default record and overwrites what
 * it can, so a bad field does not cost the rest.
 */
#include "foundation/save/record_json.h"

#include <nlohmann/json.hpp>

#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "platform/core/enum_names.h"
#include "platform/core/text.h"

namespace {

using Json = nlohmann::ordered_json;

template <class T>
concept Shared = requires { typename T::element_type; };
// A string is a range of characters too; it is excluded so that it becomes text and not an array.
template <class T>
concept Sequence = std::ranges::range<T> && !std::same_as<T, std::string>;

// Color is spelled out member by member; as the more specialised overload, this one wins over the
// general one below.
void ForEachField(Color& color, auto&& field) {
  field("r", color.r);
  field("g", color.g);
  field("b", color.b);
  field("a", color.a);
}

void ForEachField(auto& record, auto&& field) { record.Fields(field); }

/// The double that prints as the float does: 1.2 rather than 1.2000000476837158.
Json FloatJson(float value) {
  // JSON has no infinity or NaN, so these are written as 0.
  return std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : 0.0;
}

template <class T>
Json ToJson(T& value) {
  if constexpr (std::is_enum_v<T>) {
    return IndexOf(value);
  } else if constexpr (std::same_as<T, float>) {
    return FloatJson(value);
  } else if constexpr (std::is_integral_v<T> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (Shared<T>) {
    // The pointer must not be null. What it points to is written in place, so sharing between
    // entries is not recorded.
    return ToJson(*value);
  } else if constexpr (Sequence<T>) {
    Json array = Json::array();
    for (auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    Json object = Json::object();
    // ordered_json keeps insertion order, so members appear in the order of Fields.
    ForEachField(value, [&](const char* name, auto& field) { object[name] = ToJson(field); });
    return object;
  }
}

template <class Number>
bool ReadNumber(const Json& json, Number& value, double lowest, double highest) {
  if (!json.is_number()) return false;
  const double number = json;
  // Checked before the casts, since converting an out-of-range double is undefined. Going through
  // int drops fractions: 3.7 becomes 3.
  if (number < lowest || number > highest) return false;
  if constexpr (std::same_as<Number, float>) {
    value = static_cast<float>(number);
  } else {
    value = static_cast<Number>(static_cast<int>(number));
  }
  return true;
}

/// False, leaving `value` as it is, when the JSON is not of its type.
template <class T>
bool FromJson(const Json& json, T& value) {
  if constexpr (std::is_enum_v<T>) {
    // Enums are read back by number, so inserting an enumerator anywhere but at the end changes
    // what existing saves mean.
    return ReadNumber(json, value, 0, kEnumCount<T> - 1);
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
    if (json.type() != Json(T()).type()) return false;
    value = json.get<T>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    using Limits = std::numeric_limits<T>;
    return ReadNumber(json, value, Limits::lowest(), Limits::max());
  } else if constexpr (Shared<T>) {
    value = std::make_shared<typename T::element_type>();
    return FromJson(json, *value);
  } else if constexpr (Sequence<T> && requires { value.clear(); }) {
    if (!json.is_array()) return false;
    value.clear();
    for (const Json& element : json) {
      // The new element is read in place and removed on failure: for a list of integers, [1, "x",
      // 3] yields 1 and 3.
      if (!FromJson(element, value.emplace_back())) value.pop_back();
    }
  } else if constexpr (Sequence<T>) {
    if (!json.is_array()) return false;
    for (size_t i = 0; i < std::min(value.size(), json.size()); ++i) FromJson(json[i], value[i]);
  } else {
    if (!json.is_object()) return false;
    ForEachField(value, [&](const char* name, auto& field) {
      // The result is not used: a number of the wrong type keeps its default, and the remaining
      // fields are still read.
      if (json.contains(name)) FromJson(json[name], field);
    });
  }
  return true;
}

/// A byte-order mark is skipped. A text that does not parse gives something that is no object.
Json Parse(std::string_view text) { return Json::parse(text, nullptr, false); }

bool HasTexts(const Json& object, const char* name) {
  return object.contains(name) && object[name].is_array() &&
         std::ranges::all_of(object[name], &Json::is_string);
}

}  // namespace

std::optional<SaveFileContents> SaveFileContents::Parse(std::string_view text) {
  // The leading :: picks the helper above instead of this member function of the same name. Text
  // that fails to parse yields a value without keys, which the next check turns into nullopt.
  const Json json = ::Parse(text);
  if (!HasTexts(json, "keys") || !HasTexts(json, "values")) return std::nullopt;
  return SaveFileContents{json["keys"], json["values"]};
}

template <class Record>
std::string RecordJson<Record>::Write(Record record) {
  // Invalid UTF-8 is replaced; the library's default handler would throw.
  return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> RecordJson<Record>::Read(std::string_view text) {
  Record record;
  if (!FromJson(Parse(text), record)) return std::nullopt;
  return record;
}

// The template bodies live in this file, so using a record type that is not listed here fails at
// link time.
template struct RecordJson<SaveFileContents>;
template struct RecordJson<PlayerData>;
template struct RecordJson<SetupData>;
template struct RecordJson<InventoryData>;
template struct RecordJson<Serialization<MissionData>>;
template struct RecordJson<Serialization<std::shared_ptr<ItemData>>>;
template struct RecordJson<Serialization<std::shared_ptr<NpcData>>>;
