/*
 * Runs particle elements through simulated engine time and checks how many are alive, whether the
 * system still plays, what it costs to draw and which markup is refused. The timed tests load
 * their markup, step time with RunSeconds and then look, so the expected numbers follow from rate,
 * burst and lifetime.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Quillmere {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstPlaysUntilItsLastParticleDies) {
    Open("<Canvas><ParticleSystem burst='8' lifetime='0.5 1' diameter='20' alphaOverLife='1 0'/></Canvas>");
    auto& puff = ComponentOf<ParticleSystem>("ParticleSystem");
    // Still under the shortest lifetime of 0.5, so the whole burst is alive. The next 0.6 reach 1,
    // the longest.
    RunSeconds(0.4);
    EXPECT_EQ(puff.ParticleCount(), 8);
    EXPECT_EQ(engine.GetRenderer().BuildDrawList().DrawCalls(), 1);
    RunSeconds(0.6);
    EXPECT_FALSE(puff.IsPlaying());
    puff.Play();
    EXPECT_TRUE(puff.IsPlaying());
}

TEST_F(ParticleSystemTest, APrewarmedFlowIsSteadyFromTheFirstFrameUntilStopped) {
    Open("<ParticleSystem rate='10' lifetime='2' prewarm='true'/>");
    auto& pollen = ComponentOf<ParticleSystem>("ParticleSystem");
    for (int i = 0; i < 5; ++i) {
        // A rate of 10 over a lifetime of 2 keeps about 20 alive.
        EXPECT_NEAR(pollen.ParticleCount(), 20, 1);
        RunSeconds(0.7);
    }
    pollen.Stop();
    RunSeconds(1);
    EXPECT_NEAR(pollen.ParticleCount(), 10, 1);
    RunSeconds(1.1);
    EXPECT_FALSE(pollen.IsPlaying());
}

TEST_F(ParticleSystemTest, LeavesTheGamesRollsAlone) {
    ScriptedRandom untouched;
    Open("<ParticleSystem burst='5' rate='30' speed='1 2'/>");
    RunSeconds(0.5);
    // Equal next values mean the particles drew nothing from the fixture's random source.
    EXPECT_EQ(random.Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, RefusesSettingsThatShowNothingOrTooMuch) {
    EXPECT_THAT(LoadError("<ParticleSystem/>"), testing::HasSubstr("needs \"burst\" or \"rate\""));
    EXPECT_THAT(LoadError("<ParticleSystem burst='1' lifetime='0 1'/>"), testing::HasSubstr("more than 0"));
    EXPECT_THAT(LoadError("<ParticleSystem rate='1e9'/>"), testing::HasSubstr("particles at once"));
}

}  // namespace
}  // namespace Quillmere
