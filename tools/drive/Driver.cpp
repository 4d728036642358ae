/*
 * Turns lines of text into actions on the running game and returns what they print. Execute takes
 * the name off the line, finds it in the table of Commands and calls its function with the rest as
 * Arguments; what cannot be done is thrown as DriveError. Commands act through m_run, which
 * carries time and restarts, through m_hand, which carries the pointer, or directly on the game's
 * managers. Changes made with `set` gather in m_edits until Restart hands them to the store, and a
 * restart returns only once play has begun.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "drive/Arguments.h"
#include "drive/Census.h"
#include "drive/DriveError.h"
#include "drive/FingerFollower.h"
#include "drive/Monkey.h"
#include "drive/NodePath.h"
#include "drive/player/Player.h"
#include "framework/GameStateMgr.h"
#include "framework/bus/Send.h"
#include "framework/windows/WindowMgr.h"
#include "model/boosts/ADUpMgr.h"
#include "model/currency/CurrencyMgr.h"
#include "platform/base/Format.h"
#include "platform/core/Node.h"
#include "platform/input/Picking.h"
#include "platform/render/Renderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "scene/CameraCtrl.h"
#include "ui/rewards/FlyRewardWindow.h"

namespace pebblor {
namespace {

constexpr double kLongestLoading = 30;
constexpr double kLongestTutorial = 300;
// This one counts frames, not seconds: 30 are half a second at 60 frames per second.
constexpr int kStallFrames = 30;
constexpr double kCameraMoveTime = 1.1;

template <class Work>
double Milliseconds(Work work) {
  // A steady clock cannot jump when the wall clock is set, so the difference is never negative.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The values are taken by copy because nth_element reorders them. There must be at least one. For
// an even count the upper of the two middle values is returned: 4, 1, 3, 2 gives 3.
double Median(std::vector<double> values) {
  const auto middle = values.begin() + values.size() / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

// The look of the value decides the type it is saved as: 12 becomes an integer, 1.5 a float, and
// "12" in quotes the text 12. Integers are tried before floats, because a whole number would pass
// as a float too.
void Save(KeyValueStore& store, const std::string& key, std::string_view value) {
  // The length is checked because a single quote mark both starts and ends with one, and size() -
  // 2 would then wrap around.
  if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
    store.SetString(key, value.substr(1, value.size() - 2));
  } else if (const auto whole = ParseInt(value)) {
    store.SetInt(key, *whole);
  } else if (const auto number = ParseFloat(value)) {
    store.SetFloat(key, *number);
  } else {
    store.SetString(key, value);
  }
}

// Battle is the state that counts as loaded. Commands that change the game through its managers
// call this first, so that they fail with a message during loading.
void RequirePlay() {
  if (GameStateMgr::Instance().CurState() != GameState::Battle) throw DriveError("the game is still loading");
}

// Any other word is refused, so that a misspelt "in" is not taken for "out".
bool IsInward(std::string_view word) {
  if (word != "in" && word != "out") throw DriveError("a pinch is \"in\" or \"out\"");
  return word == "in";
}

std::string LabelText(std::string_view path) {
  const Node& node = NodePath::Get(path);
  const Text* label = node.GetComponent<Text>();
  if (!label) throw DriveError(node.Path() + " is not a label");
  std::string line = label->GetText();
  // Line breaks become blanks, so that the answer for one label is one line.
  std::ranges::replace(line, '\n', ' ');
  return line;
}

std::string Where(std::string_view path) {
  std::vector<std::string> lines;
  for (const Node* node : NodePath::FindAll(path)) {
    const Vec3 at = node->Position();
    // A node that has no point on the screen is printed with 0 0.
    const Vec2 point = Picking::ScreenPointOf(*node).value_or(Vec2(0));
    lines.push_back(fmt::format("{} at {:.2f} {:.2f} {:.2f}, on screen {:.0f} {:.0f}", node->Path(), at.x, at.y, at.z,
                                point.x, point.y));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

std::string LabelProblems() {
  std::vector<std::string> lines;
  for (const Text::Problem& problem : Text::FindProblems()) {
    lines.push_back(fmt::format("{} {}: {}", problem.label->GetNode().Path(),
                                problem.missingGlyph ? "lacks a glyph" : "overflows", problem.label->GetText()));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

// One entry of the command table. The constructor uses only the type of the function it is given
// and creates a new object of it at each call, which lets `execute` be a plain function pointer.
// The lambdas in the table therefore must not capture anything. One that returns nothing gives an
// empty Answer.
struct Driver::Command {
  // `Run` takes the driver and the arguments, and returns its answer or nothing.
  template <class Run>
  Command(std::string_view commandUsage, std::string_view commandHelp, Run /*stateless*/)
      : usage(commandUsage), help(commandHelp), execute([](Driver& driver, Arguments& args) -> Answer {
          if constexpr (std::is_void_v<std::invoke_result_t<Run, Driver&, Arguments&>>) {
            Run{}(driver, args);
            return std::nullopt;
          } else {
            return Run{}(driver, args);
          }
        }) {}

  // The name is the first word of the usage, so the two cannot drift apart: "tap PATH | X Y" gives
  // "tap". Without a blank, as in "windows", find returns npos and the whole usage is the name.
  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

  std::string_view usage;
  std::string_view help;
  Answer (*execute)(Driver&, Arguments&);
};

std::span<const Driver::Command> Driver::Commands() {
  using Args = Arguments&;
  // The table is static, so the span returned stays valid after the call.
  static const Command kCommands[] = {
      {"wait S", "lets S seconds pass", [](Driver& d, Args a) { d.m_run.Wait(a.Number()); }},
      {"tap PATH | X Y", "taps the active node whose path ends in PATH, or a point",
       [](Driver& d, Args a) { d.Tap(a); }},
      {"hold PATH S", "presses it for S seconds", [](Driver& d, Args a) { d.Hold(a); }},
      {"drag X1 Y1 X2 Y2", "drags; points are pixels from the bottom left",
       [](Driver& d, Args a) {
         // The first point is read in a statement of its own, because C++ does not fix the order
         // in which the arguments of a call are evaluated, and the two points could be swapped.
         const Vec2 from = a.Point();
         d.m_hand.Drag(from, a.Point());
       }},
      {"pinch in | out", "moves two fingers together or apart",
       [](Driver& d, Args a) { d.m_hand.Pinch(IsInward(a.Word())); }},
      {"look PATH", "drags until that node is in the middle", [](Driver& d, Args a) { d.Look(a); }},
      {"away S", "loses focus, moves the wall clock by S, regains focus",
       [](Driver& d, Args a) { d.m_run.Away(a.Number()); }},
      {"follow S", "does what the pointing fingers ask for S seconds, or until the tutorial ends",
       [](Driver& d, Args a) { FingerFollower(d.m_run, d.m_hand).PlayTutorial(a.Number()); }},
      {"play S", "plays sensibly, by pointer only and without rewarded adverts",
       [](Driver& d, Args a) { Player(d.m_run, d.m_hand, d.m_diary).Play(a.Number()); }},
      {"monkey S", "random taps, drags and absences",
       [](Driver& d, Args a) { Monkey(d.m_run, d.m_hand).Play(a.Number()); }},

      {"text PATH", "prints a label's text", [](Driver&, Args a) { return LabelText(a.Rest()); }},
      {"windows", "prints the open windows",
       [](Driver&, Args) { return fmt::to_string(fmt::join(WindowMgr::Instance().OpenList(), " ")); }},
      {"saved KEY", "prints a saved value",
       [](Driver&, Args a) { return KeyValueStore::Current().Describe(a.Rest()); }},
      {"where PATH", "prints the place of every such node", [](Driver&, Args a) { return Where(a.Rest()); }},
      {"problems", "prints the labels that do not fit or lack a glyph", [](Driver&, Args) { return LabelProblems(); }},
      {"diary", "prints what `play` has done and seen since the last time, as lines of JSON",
       [](Driver& d, Args) { return d.m_diary.Take(); }},
      {"census", "prints the counts of nodes, listeners, tweens and routines, and the memory in use",
       [](Driver&, Args) { return Census::Take().Json(); }},
      {"shot FILE", "writes a PNG", [](Driver&, Args a) { Renderer::SaveShot(a.Rest()); }},
      {"bench N", "draws N frames and prints their medians",
       [](Driver& d, Args a) { return d.Bench(ToInt(a.Number())); }},
      {"stall COMMAND", "runs it, then does as `watch 0.5`",
       [](Driver& d, Args a) { return d.Watch(kStallFrames, a.Rest()); }},
      {"watch S",
       "draws S seconds, and prints the longest and the median frame and the most pixels of sprites and glyphs "
       "rasterised in one",
       [](Driver& d, Args a) { return d.Watch(std::max(1, ToInt(std::round(a.Number() * d.m_run.FrameRate()))), {}); }},
      {"fly", "opens the window of the flying reward that is shown, as a tap on it does",
       [](Driver&, Args) {
         RequirePlay();
         if (!ADUpMgr::Instance().ShowFly()) throw DriveError("no flying reward is shown");
         FlyRewardWindow::OpenWindow(ADUpMgr::Instance().CurFlyType());
       }},
      {"earn S", "ends the tutorial, then fails unless a sale brings gold within S seconds",
       [](Driver& d, Args a) { d.Earn(a.Number()); }},

      {"set KEY VALUE", "changes a saved value at the next restart; quote a number that is saved as text",
       [](Driver& d, Args a) {
         // The key has to be read in its own statement. In an assignment the right side is
         // evaluated first, so Rest would otherwise take the key along with the value. The value
         // may contain blanks, and setting a key again before the restart replaces the earlier
         // value.
         const std::string key(a.Word());
         d.m_edits[key] = a.Rest();
       }},
      {"restart [S]", "quits, moves the wall clock by S, starts again and waits for play",
       [](Driver& d, Args a) { d.Restart(false, a.Empty() ? 0 : a.Number()); }},
      {"kill [S]", "stops as a killed process would, without quitting, then does the same",
       [](Driver& d, Args a) { d.Restart(true, a.Empty() ? 0 : a.Number()); }},
      {"fps N", "sets the frame rate",
       [](Driver& d, Args a) { d.m_run.SetFrameRate(std::clamp(a.Number(), 3., 1000.)); }},
      {"gold N", "adds gold",
       [](Driver&, Args a) {
         RequirePlay();
         CurrencyMgr::Instance().AddCoin(a.Number());
       }},
      {"diamonds N", "adds diamonds",
       [](Driver&, Args a) {
         RequirePlay();
         CurrencyMgr::Instance().AddDiamond(a.Number());
       }},
      {"camera X Z SIZE", "centres the view on that point of the ground",
       [](Driver& d, Args a) {
         RequirePlay();
         const Vec2 point = a.Point();
         CameraCtrl::Instance().LookAtTarget(nullptr, a.Number());
         CameraCtrl::Instance().SetCameraLookPos({point.x, 0, point.y});
         // The camera's move is waited out, so that the next command finds the view at rest.
         d.m_run.Wait(kCameraMoveTime);
       }},
      {"open WINDOW", "opens a window by its class name",
       [](Driver&, Args a) {
         RequirePlay();
         WindowMgr::Instance().OpenWindow(a.Word());
       }},
      {"close WINDOW", "closes it", [](Driver&, Args a) { WindowMgr::Instance().CloseWindow(a.Word()); }},
  };
  return kCommands;
}

Driver::Answer Driver::Execute(std::string_view line) {
  Arguments args(line);
  // Empty lines and lines that begin with # do nothing, so a script may contain both.
  if (args.Empty() || Trim(line).starts_with('#')) return std::nullopt;
  const std::string_view name = args.Word();
  const auto command = std::ranges::find(Commands(), name, &Command::Name);
  if (command == Commands().end()) throw DriveError(Format("there is no command \"{0}\"", name));
  Answer answer = command->execute(*this, args);
  // Only the command itself knows how many arguments it takes, so leftovers show after it has run.
  // "wait 1 2" waits one second and then throws.
  if (!args.Empty()) throw DriveError(Format("usage: {0}", command->usage));
  return answer;
}

std::string Driver::Help() {
  std::string help = "Commands:\n";
  for (const Command& command : Commands()) help += fmt::format("  {:<20}{}\n", command.usage, command.help);
  return help;
}

// A first word that is a number means a point, as in "tap 300 500"; anything else is a path, which
// takes the rest of the line.
void Driver::Tap(Arguments& args) { m_hand.Tap(args.StartsWithNumber() ? args.Point() : Hand::Aim(args.Rest())); }

void Driver::Hold(Arguments& args) {
  // The seconds are taken from the end first, since the path may contain blanks and then takes all
  // that is left.
  const double seconds = args.LastNumber();
  m_hand.Hold(Hand::Aim(args.Rest()), seconds);
}

void Driver::Look(Arguments& args) {
  const Node& node = NodePath::Get(args.Rest());
  if (!m_hand.Look(node)) throw DriveError("the camera cannot be dragged to " + node.Path());
}

void Driver::Restart(bool killed, double seconds) {
  const auto edit = [this](KeyValueStore& store) {
    // The edits are moved out of m_edits, so each is written once. If they stayed, a later restart
    // would overwrite what the game has saved since.
    for (const auto& [key, value] : std::exchange(m_edits, {})) Save(store, key, value);
  };
  killed ? m_run.Kill(edit, seconds) : m_run.Restart(edit, seconds);
  WaitForPlay();
}

void Driver::RestartWithFolder(const std::function<void(const std::filesystem::path& folder)>& change) {
  m_run.RestartWithFolder(change);
  WaitForPlay();
}

void Driver::WaitForPlay() {
  // The result of the wait is not looked at, because RequirePlay checks the same state and throws
  // if the time ran out.
  m_run.WaitUntil([] { return GameStateMgr::Instance().CurState() == GameState::Battle; }, kLongestLoading);
  RequirePlay();
}

// The tutorial is finished before the listener is added, so a sale made during it does not count
// towards the seconds given.
void Driver::Earn(double seconds) {
  if (!FingerFollower(m_run, m_hand).PlayTutorial(kLongestTutorial)) throw DriveError("the tutorial is stuck");
  // Declared before `listeners`, so that it outlives the callback that refers to it.
  bool sold = false;
  Listeners listeners;
  // Only a forklift that has just been paid sends it.
  listeners.Add(SendType::AddOrder, [&sold](int bricks) { sold |= bricks > 0; });
  if (!m_run.WaitUntil([&sold] { return sold; }, seconds)) throw DriveError("no gold was earned");
}

// Draws the frames one by one and reports the longest, the median and the most pixels rasterised
// in one. `frames` must be at least 1, since an empty list has no maximum or median; the commands
// pass kStallFrames or raise their count to 1.
std::string Driver::Watch(int frames, std::string_view line) {
  std::vector<double> times;
  std::int64_t mostRasterised = 0;
  for (int frame = 0; frame < frames; ++frame) {
    times.push_back(Milliseconds([&] {
      // The command runs inside the first measured frame, so that the time it takes counts as part
      // of that frame. Its answer is dropped.
      if (frame == 0 && !line.empty()) Execute(line);
      m_run.Frame();
      mostRasterised = std::max(mostRasterised, Renderer::Draw().rasterisedPixels);
      Renderer::Finish();
    }));
  }
  return fmt::format(R"({{"longest_ms": {:.1f}, "median_ms": {:.1f}, "most_rasterised": {}}})", std::ranges::max(times),
                     Median(times), mostRasterised);
}

// Times the game's update apart from its drawing, over the same frames. Medians are reported so
// that a few slow frames do not shift the result, as they would shift an average.
std::string Driver::Bench(int frames) {
  if (frames < 1) throw DriveError("a benchmark takes at least one frame");
  std::vector<double> update, draw, drawCalls, triangles;
  for (int frame = 0; frame < frames; ++frame) {
    FrameStats stats;
    update.push_back(Milliseconds([&] { m_run.Frame(); }));
    draw.push_back(Milliseconds([&] {
      stats = Renderer::Draw();
      // Finish is inside the measured part, so that the time covers the drawing itself and not
      // just the handing over of it.
      Renderer::Finish();
    }));
    drawCalls.push_back(stats.drawCalls);
    triangles.push_back(stats.triangles);
  }
  return fmt::format(R"({{"update_ms": {:.3f}, "draw_ms": {:.2f}, "draw_calls": {}, "triangles": {}}})", Median(update),
                     Median(draw), Median(drawCalls), Median(triangles));
}

}  // namespace pebblor
