/*
 * Passes typed reads and writes on to the current key-value store, which itself takes ints, floats
 * and strings. The remaining types are laid over those calls: a bool travels as the int 1 or 0,
 * and 64-bit integers and doubles travel as text. Nothing is cached here, so each call looks the
 * store up again.
 */
#include "framework/LocalSave.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace pebblor::LocalSave {
namespace {

KeyValueStore& Store() { return KeyValueStore::Current(); }

template <class T>
T GetDecimal(std::string_view key, T fallback, std::optional<T> (*parse)(std::string_view)) {
  // A key that was never written and one that holds empty text look alike here, so both give the
  // fallback without a warning.
  const std::string text = GetString(key);
  if (text.empty()) return fallback;
  const std::optional<T> value = parse(text);
  if (!value) Log::Warning("The saved value of {} is not a number: '{}'", key, text);
  return value.value_or(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Store().GetString(key, fallback); }
// The fallback counts only for a missing key: a stored 2 reads as false even when the fallback is
// true.
bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

std::int64_t GetLong(std::string_view key, std::int64_t fallback) { return GetDecimal(key, fallback, ParseLong); }
double GetDouble(std::string_view key, double fallback) { return GetDecimal(key, fallback, ParseDouble); }
// Goes through text because SetInt takes an int, which on common platforms cannot hold a value
// such as 5,000,000,000.
void SetLong(std::string_view key, std::int64_t value) { SetString(key, FormatNumber(value)); }
void SetDouble(std::string_view key, double value) { SetString(key, FormatNumber(value)); }

bool HasKey(std::string_view key) { return Store().HasKey(key); }

}  // namespace pebblor::LocalSave
