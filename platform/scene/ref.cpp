/*
 * Keeps the table of live entities through which each Ref finds its target. An entity reserves a
 * slot when it is built and gives it back when destroyed, and a CopyPlan notes in the slots of the
 * originals where their copies go.
 */
#include "platform/scene/ref.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/scene/entity_table.h"

namespace {

// Slot 0 stays empty: it is where every null Ref points.
constinit detail::Slot nullSlot;

struct Table {
  std::vector<detail::Slot> slots{1};
  std::vector<uint32_t> vacant;
};

/// Never destroyed, since static Refs may be tested while the program ends.
Table& TheTable() {
  static auto* table = new Table;
  return *table;
}

Handle Reserve() {
  Table& table = TheTable();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growing the vector may move the slots, and Refs read through this pointer.
    detail::slots = table.slots.data();
  }
  const uint32_t index = table.vacant.back();
  table.vacant.pop_back();
  return {index, table.slots[index].generation};
}

}  // namespace

constinit detail::Slot* detail::slots = &nullSlot;
constinit bool detail::copying = false;

Handle detail::HandleInCopy(Handle original) {
  const Slot& slot = slots[original.index];
  // A copy index of 0 means none is planned, so a Ref to something outside the copied object stays
  // as it is.
  return slot.generation == original.generation && slot.copy.index != 0 ? slot.copy : original;
}

void detail::ThrowNullRef(const char* signature) {
  std::string_view type = signature;
  type.remove_prefix(type.rfind("T = ") + 4);
  throw std::logic_error(fmt::format("used a null Ref<{}>", type.substr(0, type.find(']'))));
}

Entity::Entity() : handle_(Reserve()) { detail::slots[handle_.index].entity = this; }

Entity::Entity(const Entity& original) {
  const Handle planned = detail::slots[original.handle_.index].copy;
  handle_ = planned.index != 0 ? planned : Reserve();
  detail::slots[handle_.index].entity = this;
}

Entity::~Entity() {
  // The next generation turns old Refs null: a handle {5, 2} no longer matches slot 5 at
  // generation 3, even when the slot is reused.
  detail::slots[handle_.index] = {.generation = handle_.generation + 1};
  TheTable().vacant.push_back(handle_.index);
}

size_t LiveEntityCount() { return TheTable().slots.size() - 1 - TheTable().vacant.size(); }

CopyPlan::~CopyPlan() {
  detail::copying = false;
  // Left in place, a planned handle would be taken again by the next copy of that entity.
  for (const uint32_t index : originals_) detail::slots[index].copy = {};
}

void CopyPlan::Pair(const Entity& original, Handle copy) {
  originals_.push_back(original.Id().index);
  detail::slots[original.Id().index].copy = copy;
}

void CopyPlan::Expect(const Entity& original) { Pair(original, Reserve()); }
