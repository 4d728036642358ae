/*
 * Brings the game up in a fixed order: component types and layer links first, then the scene made
 * from its template, then the services.
 */
#include "app/Game.h"

#include "app/Wiring.h"
#include "platform/base/StartError.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "services/Services.h"

namespace pebblor {

void StartGame() {
  RegisterGameComponents();
  WireLayers();

  const Template* source = Resources::LoadTemplate("Scenes/Main");
  Node* scene = source ? source->Instantiate() : nullptr;
  // A template that does not load and one that yields no node end alike here, before StartServices
  // runs.
  if (!scene) throw StartError("The game's data is missing or damaged: Scenes/Main.lua could not be loaded");
  scene->SetName("Main");
  StartServices();
}

}  // namespace pebblor
