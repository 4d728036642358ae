#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game's gateway to the saved state. A key that was never written reads as the fallback.
namespace pebblor::LocalSave {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
// A flag is stored as an int, and only 1 is true.
bool GetBool(std::string_view key, bool fallback = false);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

// These are stored as decimal text. Text that is not a finite number logs a warning and reads as the fallback.
std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
double GetDouble(std::string_view key, double fallback = 0);
void SetLong(std::string_view key, std::int64_t value);
void SetDouble(std::string_view key, double value);

bool HasKey(std::string_view key);

}  // namespace pebblor::LocalSave
