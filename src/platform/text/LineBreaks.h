#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pebblor {

enum class LineBreak : char { Never, Allowed, Forced };

// For each character, whether a line may end after it. Thai breaks between the words of a dictionary, Korean at spaces.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, const std::string& language);

}  // namespace pebblor
