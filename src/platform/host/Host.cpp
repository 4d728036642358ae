/*
 * Asks SDL for the save folder, the user's language and an error box; strings and lists that SDL
 * allocates are held by SdlOwned, which frees them on return and on a throw.
 */
#include "platform/host/Host.h"

#include <memory>

#include <SDL.h>

#include "platform/base/StartError.h"

namespace pebblor::Host {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

std::filesystem::path UserDataDir(const std::string& program) {
  const SdlOwned<char> path(SDL_GetPrefPath(nullptr, program.c_str()), SDL_free);
  if (!path) throw StartError(std::string("There is no folder to save the game in: ") + SDL_GetError());
  return path.get();
}

std::string Locale() {
  const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
  // SDL ends its list with an entry that has no language, so an empty first entry means that there
  // is no preference.
  if (!first || !first->language) return "en";
  const std::string language = first->language;
  return first->country ? language + "_" + first->country : language;
}

void ShowError(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace pebblor::Host
