#pragma once

#include <string>
#include <string_view>

// The build that game analytics reports, by which variants of the game are compared.
namespace pebblor::BuildVersion {

// Remembers the application version of the first run.
void SetFirstBuildVersion();
// Empty before that.
std::string FirstVersion();

// In local mode the build is the version and a suffix from the settings, drawn once for each version.
void SetupManualBuildVersion();
void UseDefaultVersion();
// False when game analytics refused it, which is logged as `failure`.
bool Report(const std::string& build, std::string_view failure);

// The group that a developer has forced; empty outside developer mode.
std::string TestOverrideGroup();

}  // namespace pebblor::BuildVersion
