/*
 * Decides for each character whether a line may end after it, in passes over one array. The
 * Unicode rules fill it, the Thai pass adds breaks between dictionary words, and the last pass
 * removes some around Hangul and slashes. Forced breaks come from the first pass and survive the
 * others.
 */
#include "platform/text/LineBreaks.h"

#include <algorithm>

#include <linebreak.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include "platform/core/Registry.h"
#include "platform/text/Scripts.h"

namespace pebblor {
namespace {

class UnicodeRules {
 public:
  UnicodeRules() { init_linebreak(); }

  std::vector<LineBreak> Apply(std::u32string_view text, const std::string& language) const {
    std::string found(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), language.c_str(), found.data());
    std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Any other mark from the library leaves Never; only a line feed forces a break.
      if (found[i] == LINEBREAK_ALLOWBREAK) breaks[i] = LineBreak::Allowed;
      if (text[i] == U'\n') breaks[i] = LineBreak::Forced;
    }
    return breaks;
  }
};

class ThaiDictionary {
 public:
  // The indices at which words start, but for the first.
  std::vector<int> WordStarts(std::u32string_view run) const {
    // Without a dictionary, Thai keeps just the breaks of the Unicode rules.
    if (!m_breaker) return {};
    // The library reads up to a terminating null, which a view doesn't have.
    const std::wstring terminated(run.begin(), run.end());
    std::vector<int> starts(run.size());
    starts.resize(th_brk_wc_find_breaks(m_breaker.get(), terminated.c_str(), starts.data(), starts.size()));
    return starts;
  }

 private:
  std::unique_ptr<ThBrk, decltype(&th_brk_delete)> m_breaker{th_brk_new(nullptr), th_brk_delete};
};

void AllowBetweenThaiWords(std::u32string_view text, std::vector<LineBreak>& breaks) {
  for (auto begin = std::ranges::find_if(text, IsThai); begin != text.end();) {
    const auto end = std::find_if_not(begin, text.end(), IsThai);
    for (const int start : Registry::Get<ThaiDictionary>().WordStarts({begin, end})) {
      // The break belongs to the character before the word: in a run that begins at 5, a word
      // start of 3 sets breaks[7]. The run's own edges are left to the Unicode rules.
      if (start > 0 && start < end - begin) breaks[begin - text.begin() + start - 1] = LineBreak::Allowed;
    }
    begin = std::find_if(end, text.end(), IsThai);
  }
}

// Korean words with their numbers, and amounts like "3/10" and "5K/s", stay on one line.
void KeepWordsWhole(std::u32string_view text, std::vector<LineBreak>& breaks) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const bool joined = IsHangul(text[i]) || IsHangul(text[i + 1]) || text[i] == U'/';
    // A space keeps its break, so Korean still wraps between words. In "5K/s" the slash at index 2
    // loses any break after it.
    if (joined && text[i] != U' ' && breaks[i] == LineBreak::Allowed) breaks[i] = LineBreak::Never;
  }
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, const std::string& language) {
  if (text.empty()) return {};
  std::vector<LineBreak> breaks = Registry::Get<UnicodeRules>().Apply(text, language);
  AllowBetweenThaiWords(text, breaks);
  KeepWordsWhole(text, breaks);
  return breaks;
}

}  // namespace pebblor
