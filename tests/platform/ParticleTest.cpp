/*
 * Checks when particle systems emit: a burst as the node is shown, a stream between Play and Stop,
 * and a trail by distance travelled.
 */
#include "platform/core/Node.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace pebblor {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstFiresWhereItsNodeWasPutAndAgainWhenShown) {
  Node& node = *Build("return { 'Hit', Particles = { burst = 5, life = 0.5 } }");
  const auto& system = *node.GetComponent<ParticleSystem>();
  // Moved before the first frame, so the burst has to wait for that frame to start from here.
  node.SetPosition({3, 0, 0});
  Frames(2);
  ASSERT_EQ(system.Particles().size(), 5u);
  EXPECT_EQ(system.Particles()[0].origin, Vec3(3, 0, 0));

  node.SetActive(false);
  node.SetActive(true);
  Frames();
  // Hiding drops the old five, or there would be ten.
  EXPECT_EQ(system.Particles().size(), 5u);
  Wait(0.6f);
  EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleTest, PlayAndStopReachChildrenAndStopLetsParticlesLiveOn) {
  Node& node = *Build(R"(return { 'Spout', Particles = { auto = false },
    { 'Sand', Particles = { auto = false, rate = 20, life = 1 } } })");
  const auto& sand = node.Get<ParticleSystem>("Sand");
  Wait(0.5f);
  EXPECT_TRUE(sand.Particles().empty());

  for (int frame = 0; frame < 120; ++frame) {
    // Repeating Play must not restart the stream: 20 a second living one second keeps 20 alive,
    // and half a second after Stop 10 remain.
    node.GetComponent<ParticleSystem>()->Play();
    Frames();
  }
  EXPECT_NEAR(sand.Particles().size(), 20, 1);
  node.GetComponent<ParticleSystem>()->Stop();
  Wait(0.5f);
  EXPECT_NEAR(sand.Particles().size(), 10, 1);
}

TEST_F(ParticleTest, ATrailFollowsTravelButNotAJump) {
  Node& node = *Build("return { 'Trail', Particles = { perUnit = 8, life = 9 } }");
  for (const float x : {0.f, 0.5f, 1.f, 20.f}) {
    node.SetPosition({x, 0, 0});
    Frames();
  }
  const auto particles = node.GetComponent<ParticleSystem>()->Particles();
  // The first unit gives eight, 0.125 apart; the leap of 19 adds none.
  ASSERT_EQ(particles.size(), 8u);
  EXPECT_NEAR(particles[0].origin.x, 0.125f, 1e-4f);
}

}  // namespace
}  // namespace pebblor
