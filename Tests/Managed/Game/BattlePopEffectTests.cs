// The battle's pop effect on the bench with the server clock moved by the test: placed by its anchor,
// four stages each shrinking from its start scale and then held 500 ms, the callback after the
// fourth, the stage order of its clips and sounds, and the sound switch preference.
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class BattlePopEffectTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }

        [TearDown]
        public void Close()
        {
            PlayerPrefs.DeleteKey(ActorBehaviour.SoundSwitchKey);
            bench.Dispose();
        }

        BattlePopEffect Effect()
        {
            bench.Child(BattlePopEffect.AnchorObjectName).transform.PositionSetter(new Vector3(100f, 40f, 0f));
            GameObject holder = bench.Child("pop");
            holder.AddComponentOfType<SpriteAnimation>();
            holder.AddComponent("AudioSource");
            return holder.AddComponentOfType<BattlePopEffect>();
        }

        [Test]
        public void FourStagesShrinkFromTheirStartScaleAndAreHeldThenTheEffectCallsBackAndGoes()
        {
            BattlePopEffect effect = Effect();
            GameObject holder = effect.GameObjectGetter();
            int finished = 0;
            effect.Launch(() => finished++);
            Assert.AreEqual(new Vector3(80f, 90f, 0f), holder.transform.PositionGetter(), "beside the anchor");
            Assert.AreEqual(0, effect.stage);
            float[] startScales = { 4f, 4f, 4f, 12f };
            for (int stage = 1; stage <= 4; ++stage)
            {
                // The hold runs from the launch or from the frame that saw the shrink end.
                long held = GameEventHub.GetServerTimeMs() - effect.startTime;
                OverheadBarTests.Pass(bench, 499 - (int)held);
                Assert.AreEqual(stage - 1, effect.stage, "held 500 ms");
                OverheadBarTests.Pass(bench, 1);
                Assert.AreEqual(stage, effect.stage);
                UIScaleTransition shrink = holder.GetComponent<UIScaleTransition>();
                Assert.AreEqual(new Vector3(startScales[stage - 1], startScales[stage - 1], startScales[stage - 1]), shrink.fromValue, "stage " + stage);
                Assert.AreEqual(0.3f, shrink.duration);
                // The shrink reaches its end in 0.3 s and reports it in the frame after.
                OverheadBarTests.Pass(bench, 300);
                OverheadBarTests.Pass(bench, 16);
                Assert.AreEqual(1f, holder.transform.LocalScaleGetter().x, 1e-4f, "shrunk to normal size");
                Assert.IsTrue(effect.playing, "the hold restarts when the shrink ends");
            }
            Assert.AreEqual(0, finished);
            OverheadBarTests.Pass(bench, 500);
            Assert.AreEqual(1, finished);
            ScriptedInput.Frame();
            Assert.IsTrue(holder == null);
        }

        [Test]
        public void ALaunchDuringTheEffectStartsAgainWithANewHold()
        {
            BattlePopEffect effect = Effect();
            effect.Launch(null);
            OverheadBarTests.Pass(bench, 500);
            OverheadBarTests.Pass(bench, 300);
            OverheadBarTests.Pass(bench, 16);
            effect.Launch(null);
            Assert.AreEqual(0, effect.stage);
            OverheadBarTests.Pass(bench, 499);
            Assert.AreEqual(0, effect.stage);
        }

        [Test]
        public void WithoutAnimationPlayChangesNothing()
        {
            BattlePopEffect effect = bench.Child("bare pop").AddComponentOfType<BattlePopEffect>();
            effect.Play(2);
            Assert.AreEqual(-1, effect.stage);
            Assert.IsNull(effect.GetComponent<UIScaleTransition>());
        }

        // Stage 4's clip and sound come first in their arrays, then those of stages 1 to 3.
        [TestCase(1, 1)]
        [TestCase(2, 2)]
        [TestCase(3, 3)]
        [TestCase(4, 0)]
        [TestCase(0, -1)]
        [TestCase(5, -1)]
        public void TheSlotOfAStage(int stage, int slot)
        {
            Assert.AreEqual(slot, BattlePopEffect.SlotOf(stage));
        }

        [TestCase(null, false)]
        [TestCase("", false)]
        [TestCase("on", false)]
        [TestCase(ActorBehaviour.SoundOffText, true)]
        public void TheSoundSwitchPreference(string setting, bool off)
        {
            if (setting != null)
                PlayerPrefs.StoreString(ActorBehaviour.SoundSwitchKey, setting);
            Assert.AreEqual(off, BattlePopEffect.SoundSwitchedOff());
        }
    }
}
