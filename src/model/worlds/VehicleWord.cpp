/*
 * Picks the word for the current world's vehicle, ship for Water and truck for the rest, and
 * raises its first letter on request.
 */
#include "model/worlds/VehicleWord.h"

#include "framework/tables/RefLanguage.h"
#include "model/worlds/WorldMgr.h"

namespace pebblor {
namespace {

// Covers the alphabets that the game's words for vehicles start in: plain Latin and Cyrillic.
std::string Capitalised(std::string word) {
  // The two lists run in the same order, so one byte offset serves both: в at offset 4 becomes В.
  // A word that starts with a letter neither listed here nor within a to z is returned unchanged.
  constexpr std::string_view kSmall = "абвгдежзийклмнопрстуфхцчшщыэюя";
  constexpr std::string_view kCapital = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЭЮЯ";
  constexpr std::size_t kCyrillicBytes = 2;
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] += 'A' - 'a';
  for (std::size_t at = 0; at < kSmall.size(); at += kCyrillicBytes) {
    if (word.starts_with(kSmall.substr(at, kCyrillicBytes))) {
      return word.replace(0, kCyrillicBytes, kCapital.substr(at, kCyrillicBytes));
    }
  }
  return word;
}

}  // namespace

std::string VehicleWord() {
  return RefLanguage::GetValue(WorldMgr::Instance().CurWorldType() == WorldType::Water ? "ship" : "truck");
}

std::string CapitalVehicleWord() { return Capitalised(VehicleWord()); }

}  // namespace pebblor
