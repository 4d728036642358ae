/*
 * Starts, stops and feeds the real model for tests, with fakes in place of the stage and the
 * screens. StartModel registers the components, then loads the tables before the player, worlds
 * and adverts; StartPlay goes on into battle, and both must run in that order. RestartWithSave
 * carries the saved values into a new engine, and Relaunch follows it with both halves of a
 * launch.
 */
#include "model/ModelTest.h"

#include <algorithm>

#include "framework/FrameworkComponents.h"
#include "framework/GameStateMgr.h"
#include "model/Model.h"
#include "model/offline/OfflineMgr.h"
#include "model/tutorial/TutorialMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;

class ModelHost : public Component {
  void OnUpdate() override { Model::Update(); }
  void OnFocus(bool focused) override { Model::OnPause(!focused); }
  // A quit takes the same path as a loss of focus, so a test need not unfocus first.
  void OnQuit() override { Model::OnPause(true); }
};

// Links to all that `from` holds, but for a copy of the tables.
void MirrorData(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  fs::copy(from / "refdata", to / "refdata");
  for (const fs::path& entry : fs::directory_iterator(from)) {
    // UseTable overwrites files in refdata, so that folder is a real copy; a write through a link
    // would change the source data. Links are absolute because a relative one would be resolved
    // from `to`.
    if (entry.filename() != "refdata") fs::create_symlink(fs::absolute(entry), to / entry.filename());
  }
}

}  // namespace

// The engine ends first, as the fakes write to `calls`.
ModelTest::~ModelTest() {
  listeners.Clear();
  engine.reset();
}

void ModelTest::Start() {
  // 2 is what the save holds once the tutorial has ended.
  LocalSave::SetInt("TutorialID", 2);
  StartModel();
  StartPlay();
}

void ModelTest::StartModel() {
  RegisterFrameworkComponents();
  // The registry owns the fake; `stage` only points at it, and is set anew at each StartModel.
  stage = static_cast<FakeStage*>(&Registry::Put<Stage>(std::make_unique<FakeStage>(calls)));
  Registry::Put<Screens>(std::make_unique<FakeScreens>(calls));
  Node::Create("Model").AddComponent<ModelHost>();
  GameStateMgr::Instance().SwitchState(GameState::Loading);

  Model::LoadBasicTables();
  for (const RefDataMgr::Table& table : Model::Tables()) RefDataMgr::LoadGeneric(table);
  Model::InitPlayer();
  Model::InitWorlds();
  Model::InitAdverts();
}

void ModelTest::StartPlay() {
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  TutorialMgr::Instance().StartBattle();
  OfflineMgr::Instance().OnPause(false);
}

void ModelTest::Relaunch() {
  RestartWithSave();
  StartModel();
  StartPlay();
}

// A save in memory ends with its engine, so it is carried over by hand.
void ModelTest::RestartWithSave() {
  listeners.Clear();
  // Quitting comes before the read, so that what the model writes on its way out is carried over
  // too.
  engine->Quit();

  // The values wait here by copy, since they can be written only after Restart has replaced the
  // engine they came from.
  std::vector<Action> writes;
  const KeyValueStore& store = engine->Store();
  for (const std::string& key : store.Keys()) {
    // Only the type that a key holds reads the same whatever the fallback.
    if (const int whole = store.GetInt(key, 0); whole == store.GetInt(key, 1)) {
      writes.push_back([=] { LocalSave::SetInt(key, whole); });
    } else if (const float real = store.GetFloat(key, 0); real == store.GetFloat(key, 1)) {
      writes.push_back([=] { LocalSave::SetFloat(key, real); });
    } else {
      writes.push_back([key, text = store.GetString(key)] { LocalSave::SetString(key, text); });
    }
  }
  Restart();
  for (const Action& write : writes) write();
}

void ModelTest::UseTable(std::string_view name, std::string text) {
  const fs::path data = temp.Path() / "data";
  // A second table in the same test finds the folder there and is added to the first.
  if (!fs::exists(data)) MirrorData(options.dataDir, data);
  std::ranges::replace(text, '|', '\t');
  temp.Write(fmt::format("data/refdata/{}.tsv", name), "For a test\n" + text);
  UseDataFolder(data);
}

// Negative seconds set the clock back, and 0 just flushes the save.
void ModelTest::Away(double seconds) {
  engine->SetFocus(false);
  engine->WallClock().Advance(seconds);
  engine->SetFocus(true);
}

void ModelTest::EnterWorld(int worldID) {
  WorldMgr::Instance().ChangeWorld(worldID);
  StartPlay();
}

void ModelTest::Hear(std::initializer_list<SendType> types) {
  for (const SendType type : types) listeners.Add(type, [this, type] { heard.push_back(type); });
}

std::string ModelTest::SavedText(std::string_view key) const { return engine->Store().Describe(key); }

}  // namespace pebblor
