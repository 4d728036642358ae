#pragma once

// The game's random source: the same seed gives the same draws on every machine.
namespace pebblor::Random {

// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
// From 0 up to but not including 1.
float Value();

}  // namespace pebblor::Random
