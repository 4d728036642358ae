#pragma once

namespace pebblor::QelRateMgr {

// Opens the system's rating dialogue.
void ShowRate();

}  // namespace pebblor::QelRateMgr
