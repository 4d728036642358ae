/*
 * Gives equal content values one address: Keep inserts a value or finds its equal, and the
 * returned Props points at the element in the set.
 */
#include "platform/content/PropsPool.h"

#include <algorithm>

#include <boost/container_hash/hash.hpp>

namespace pebblor {

Props PropsPool::Table(std::vector<Props> items, std::vector<Props::Field> fields) {
  // Sorting comes before Keep so that {a=1, b=2} and {b=2, a=1} become one entry.
  std::ranges::sort(fields, {}, &Props::Field::first);
  return Keep({Props::Data::Table{std::move(items), std::move(fields)}});
}

Props PropsPool::Keep(Props::Data data) {
  Props props;
  // An unordered_set does not move its elements when it rehashes, so the pointer holds as long as
  // the pool.
  props.m_data = &*m_values.insert(std::move(data)).first;
  return props;
}

std::size_t PropsPool::Hash::operator()(const Props::Data& data) const {
  if (const auto* number = std::get_if<double>(&data.value)) return boost::hash_value(*number);
  if (const auto* text = std::get_if<std::string>(&data.value)) return boost::hash_value(*text);
  // Flags keep hash 0; equality tells true from false.
  std::size_t hash = 0;
  if (const auto* table = std::get_if<Props::Data::Table>(&data.value)) {
    // What a table holds is already pooled, so its address stands for it.
    for (const Props& item : table->items) boost::hash_combine(hash, item.m_data);
    for (const auto& [key, value] : table->fields) {
      boost::hash_combine(hash, key);
      boost::hash_combine(hash, value.m_data);
    }
  }
  return hash;
}

}  // namespace pebblor
