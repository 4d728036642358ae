/*
 * Defines the value behind a Props and the pool that owns it; a Props is only a pointer into
 * m_values, so it must not be used after the pool is gone.
 */
#pragma once

#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/content/Props.h"

namespace pebblor {

struct Props::Data {
  struct Table {
    std::vector<Props> items;
    std::vector<Field> fields;
    bool operator==(const Table&) const = default;
  };

  // Leaves out the cache, which fills up later and must not affect which values count as equal.
  bool operator==(const Data& other) const { return value == other.value; }

  std::variant<bool, double, std::string, Table> value;
  // Mutable because the elements of a set are const.
  mutable std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> cache;
};

// Makes Props and keeps each distinct value once, until the engine ends.
class PropsPool {
 public:
  Props Bool(bool value) { return Keep({value}); }
  Props Number(double value) { return Keep({value}); }
  Props String(std::string value) { return Keep({std::move(value)}); }
  Props Table(std::vector<Props> items, std::vector<Props::Field> fields);

 private:
  struct Hash {
    std::size_t operator()(const Props::Data& data) const;
  };

  Props Keep(Props::Data data);

  std::unordered_set<Props::Data, Hash> m_values;
};

}  // namespace pebblor
