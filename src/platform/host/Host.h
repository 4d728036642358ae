#pragma once

#include <filesystem>
#include <string>

// What the game asks of the system it runs on. None of it needs a window.
namespace pebblor::Host {

// The user's data folder for this program, made if need be. Throws StartError when there is none.
std::filesystem::path UserDataDir(const std::string& program);
// The user's first language, like "de", "pt_BR" or "zh_TW"; "en" when the system names none.
std::string Locale();
// Shows a message box and waits for it to be closed. Does nothing without a display.
void ShowError(const std::string& title, const std::string& message);

}  // namespace pebblor::Host
