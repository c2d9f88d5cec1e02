/*
 * Keeps saved texts in memory by key and writes them together as one JSON file. The typed getters
 * and setters convert to and from text and go through `Find` and `SetString`, which both refuse an
 * empty key. `Store` builds the single store on first use and arranges a last save for shutdown.
 * Setting, removing and clearing change memory only, so `Save` must follow for them to reach the
 * disk sooner.
 */
#include "foundation/save/save_data.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/text.h"
#include "platform/engine.h"
#include "platform/system/files.h"
#include "platform/system/system.h"

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

void keyCheck(const std::string& key) {
  if (key.empty()) throw std::invalid_argument("invalid key!!");
}

}  // namespace

class SaveData::SaveDataBase {
 public:
  // Holds exactly the keys listed in `order`; whatever changes one must change the other.
  std::unordered_map<std::string, std::string> saveDictionary;
  std::vector<std::string> order;  // the keys, as they were first added

  /// An existing key keeps its text.
  std::string& Add(const std::string& key, std::string text = {}) {
    const auto [entry, isNew] = saveDictionary.emplace(key, std::move(text));
    if (isNew) order.push_back(key);
    return entry->second;
  }

  bool Save() {
    SaveFileContents contents{.keys = order};
    // Two parallel lists: the value at index i belongs to the key at index i.
    for (const std::string& key : order) contents.values.push_back(saveDictionary[key]);
    return file_.Write(kByteOrderMark + RecordJson<SaveFileContents>::Write(std::move(contents)));
  }

 private:
  bool Load(std::string_view bytes) {
    auto contents = SaveFileContents::Parse(bytes);
    if (!contents) return false;
    // Pairs beyond the shorter list are dropped: three keys and two values give two entries. If a
    // key occurs twice, its first text wins.
    for (size_t i = 0; i < std::min(contents->keys.size(), contents->values.size()); ++i) {
      Add(contents->keys[i], std::move(contents->values[i]));
    }
    return true;
  }

  // Must stay below the dictionary and the order: members are built in declaration order, and
  // `Load` fills both.
  StoredFile file_{System::DataFolder() / FileName(),
                   [this](std::string_view bytes) { return Load(bytes); }};
};

std::unique_ptr<SaveData::SaveDataBase> SaveData::savedatabase;

SaveData::SaveDataBase& SaveData::Store() {
  // The shutdown action empties the pointer before it saves, so a later call would build a new
  // store and register a save for that one too.
  if (!savedatabase) {
    savedatabase = std::make_unique<SaveDataBase>();
    // No screen is left to tell of a failure here; but each change was saved as it was made, and
    // the player was told then if that failed, so this only tries those once more.
    Engine::AtShutdown([] { std::ignore = std::exchange(savedatabase, nullptr)->Save(); });
  }
  return *savedatabase;
}

// The pointer leads into the dictionary. Adding other keys leaves it valid; removing its key or
// clearing the store does not.
const std::string* SaveData::Find(const std::string& key) {
  keyCheck(key);
  const auto entry = Store().saveDictionary.find(key);
  return entry == Store().saveDictionary.end() ? nullptr : &entry->second;
}

std::string SaveData::GetString(const std::string& key, const std::string& fallback) {
  const std::string* text = Find(key);
  return text ? *text : fallback;
}

void SaveData::SetString(const std::string& key, std::string text) {
  keyCheck(key);
  // `Add` leaves an existing text alone, so the overwriting is done by assigning through the
  // reference it returns.
  Store().Add(key) = std::move(text);
}

int SaveData::GetInt(const std::string& key, int fallback) {
  const std::string* text = Find(key);
  return text ? ParseInt(*text).value_or(0) : fallback;
}

void SaveData::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

float SaveData::GetFloat(const std::string& key, float fallback) {
  const std::string* text = Find(key);
  return text ? ParseFloat(*text).value_or(0) : fallback;
}

void SaveData::SetFloat(const std::string& key, float value) { SetString(key, FloatText(value)); }

void SaveData::Remove(const std::string& key) {
  keyCheck(key);
  Store().saveDictionary.erase(key);
  // A key left behind here would return at the next save with an empty text, since looking it up
  // there inserts it.
  std::erase(Store().order, key);
}

// `Find` throws on an empty key, so that case is answered first.
bool SaveData::ContainsKey(const std::string& key) { return !key.empty() && Find(key) != nullptr; }

std::vector<std::string> SaveData::Keys() { return Store().order; }

void SaveData::Clear() {
  Store().saveDictionary.clear();
  Store().order.clear();
}

bool SaveData::Save() { return Store().Save(); }

std::string SaveData::SlotKey(const std::string& name, int slot) {
  return fmt::format("{}_{}", name, slot);
}

std::string SaveData::FileName() {
  return fmt::format("{}.{}.savedata.json", System::kCompanyName, System::kProductName);
}
