using System;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Sprites;
using System.Reflection;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorPresentationTests
    {
        ActorStage stage;

        [SetUp]
        public void Begin() { stage = new ActorStage(); }

        [TearDown]
        public void End() { stage.Dispose(); }

        [Test]
        public void AClipStartsOnlyWhenItsNameDiffers()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            SpriteAnimPlayer player = ActorStage.Player(actor, "idle", "walk", "attack");
            actor.currentAnimation = "walk";
            actor.PlayAnimation("walk", null, null);
            Assert.IsNull(player.lastEvent, "the same name: nothing asked of the player");
            actor.PlayAnimation("attack", null, null);
            Assert.AreEqual("attack", player.lastEvent);
            Assert.AreEqual("walk", actor.currentAnimation, "the callers set it");
        }

        [Test]
        public void TheScaleShrinksWithHeightAndTheSortingOrderFollowsY()
        {
            ActorBehaviour actor = stage.Actor(300f, 300f);
            ActorStage.Player(actor, "idle");
            actor.SetScale(1.2f);
            stage.Frames(1);
            Assert.AreEqual(1.15f, actor.GetRendererScale(), 1e-5f, "half-way up the map: 0.05 less");
            Assert.AreEqual(400f, actor.GetMapHeight());

            actor.RefreshSortingOrder();
            Assert.AreEqual(300, actor.GetSortingOrder(), "300 of a band of 500");
            actor.TransformGetter().PositionSetter(new Vector3(300f, 700f, 0f));
            actor.RefreshSortingOrder();
            Assert.AreEqual(500, actor.GetSortingOrder(), "held at the map's top");

            actor.useDepthMapper = false;
            actor.TransformGetter().PositionSetter(new Vector3(300f, -3.7f, 0f));
            actor.RefreshSortingOrder();
            Assert.AreEqual(-3, actor.GetSortingOrder(), "truncated toward zero");
            stage.Frames(1);
            Assert.IsFalse(actor.useDepthMapper, "not above 0");
            actor.TransformGetter().PositionSetter(new Vector3(300f, 0.5f, 0f));
            stage.Frames(1);
            Assert.IsTrue(actor.useDepthMapper);

            actor.spriteRenderer = null;
            Assert.AreEqual(10, actor.GetSortingOrder());
        }

        [Test]
        public void AHitPauseInAFallIsRefusedHighAboveTheLanding()
        {
            ActorBehaviour actor = stage.Actor(300f, 300f);
            SpriteAnimPlayer player = ActorStage.Player(actor, "idle");
            actor.Fall("fall", false, 500, 0, 100, 1, false, new Vector3(300f, 200f, 0f));
            actor.PauseAnimation(0.5f);
            Assert.IsFalse(player.IsFrozen(), "100 above the landing");
            actor.TransformGetter().PositionSetter(new Vector3(300f, 209f, 0f));
            actor.PauseAnimation(0.5f);
            Assert.IsTrue(player.IsFrozen());
            stage.Frames(1);
            Assert.IsFalse(actor.moving, "a paused player lets the fall land early");
            Assert.IsFalse(player.IsFrozen());
            Assert.AreEqual(new Vector3(300f, 200f, 0f), ActorStage.At(actor));
        }

        // Draws in the order given.
        static void Draws(params int[] values)
        {
            int next = 0;
            ActorRandom.Install((min, max) =>
            {
                Assert.AreEqual(1, min);
                Assert.AreEqual(10001, max);
                return values[next++];
            });
        }

        [Test]
        public void SoundEventsAreThinnedWhileHurtAndCountedPerClip()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            SpriteAnimPlayer player = ActorStage.Player(actor, "idle", "hurt");
            AudioClip clip = stage.Keep(AudioClip.CreateClip("thud", 441, 1, 44100, false, false));
            var limitTwo = new SpriteAnimationEvent { objectParameter = clip, intParameter = 2 };

            for (int i = 0; i < 3; i++)
                actor.OnSoundEvent(limitTwo);
            Assert.AreEqual(2, actor.soundPlays, "at most twice for the same clip");
            Assert.AreEqual("idle", actor.lastSoundClip);
            player.Play("hurt", null, null);
            actor.OnSoundEvent(limitTwo);
            Assert.AreEqual(1, actor.soundPlays, "a new clip starts a new count");

            actor.actionState = 6;
            Draws(3000, 3001, 1, 1);
            actor.OnSoundEvent(new SpriteAnimationEvent { objectParameter = clip });
            actor.OnSoundEvent(new SpriteAnimationEvent { objectParameter = clip });
            actor.OnSoundEvent(new SpriteAnimationEvent { objectParameter = clip });
            Assert.AreEqual(3, actor.soundPlays, "3000 plays, 3001 does not, 1 plays");
            actor.OnSoundEvent(new SpriteAnimationEvent());
            Assert.AreEqual(3, actor.soundPlays, "no clip, no play");
        }

        [Test]
        public void SoundsAndShakesNeedTheirCompanions()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            Assert.IsNotNull(actor.audioSource);
            Assert.AreSame(stage.shake, actor.cameraShake);
            Assert.AreSame(stage.view, actor.viewBounds);
            Assert.AreSame(stage.map, actor.mapBounds);

            ActorStage.Player(actor, "idle", "attack");
            actor.actionSound0 = stage.Keep(AudioClip.CreateClip("swing", 441, 1, 44100, false, false));
            int draws = 0;
            ActorRandom.Install((min, max) => { draws++; return 1; });
            actor.PlayAction("skill", 4, new Vector3(1f, 0f, 0f), false, null, null, null);
            Assert.AreEqual(0, draws, "no action sound for this clip: no draw");
            actor.PlayAction("attack", 4, new Vector3(1f, 0f, 0f), false, null, null, null);
            Assert.AreEqual(1, draws);

            var holder = stage.Keep(new GameObject("curve")).AddComponentOfType<ShakeCurveHolder>();
            holder.curve = new AnimationCurve(new Keyframe(0f, 0f), new Keyframe(0.25f, 8f), new Keyframe(0.5f, 0f));
            int vibrations = 0;
            Action hit = GameScripts.Net.PluginMgr.iosHitHard;
            GameScripts.Net.PluginMgr.iosHitHard = () => vibrations++;
            try
            {
                GameEventHub.staticIntE = 1;
                actor.OnShakeEvent(new SpriteAnimationEvent { objectParameter = holder });
                Assert.IsTrue(stage.shake.shaking);
                Assert.AreEqual(1, vibrations);
                stage.Frames(5);
                Assert.IsFalse(stage.shake.shaking, "over after the curve's last key");
                Assert.AreEqual(0f, stage.view.GetCentreX(), "the view is back where it was");
            }
            finally
            {
                GameEventHub.staticIntE = 0;
                GameScripts.Net.PluginMgr.iosHitHard = hit;
            }
        }

        [Test]
        public void SignalsReachTheirCallbacks()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            int signalled = -1, done = 0;
            actor.PlayAction("attack", 4, new Vector3(1f, 0f, 0f), false, null, n => signalled = n, () => done++);
            actor.OnSignalEvent(new SpriteAnimationEvent { intParameter = 7 });
            Assert.AreEqual(7, signalled);
            actor.OnSignalEvent(null);
            Assert.AreEqual(0, signalled);
            actor.OnSignalDone(null);
            actor.OnSignalDone(null);
            Assert.AreEqual(2, done, "the done callback stays set");
        }

        [Test]
        public void ASkinAppliesItsPartsAndVariantOnceReadyOrWhenTheVariantChanges()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.SetupSkin("", 3, "a", "b", "c", "d", null, false, null);
            actor.SetupSkin(ActorBehaviour.NoNameText, 3, "a", "b", "c", "d", null, false, null);
            Assert.AreEqual("", actor.skinName, "no name: nothing at all");
            Assert.IsNull(actor.animPlayer);

            const string skin = ActorBehaviour.SharedAnimationPath;
            actor.SetupSkin(skin, 0, "a", "b", "c", "d", null, false, null);
            SpriteAnimPlayer player = actor.animPlayer;
            Assert.IsNotNull(player, "made for the skin's animation");
            Assert.AreEqual(skin, actor.skinName);
            Assert.IsFalse(actor.skinReady, "the variant it already has: nothing applied");
            Assert.IsNull(player.GetSpriteSetSwap());

            actor.SetupSkin(skin, 2, "a", "b", "c", "d", null, false, null);
            Assert.IsTrue(actor.skinReady);
            Assert.AreEqual(2, actor.skinVariant);
            Assert.AreEqual(2, player.graphRowId);
            Assert.IsNotNull(player.GetSpriteSetSwap(), "the part values were given");
            player.graphRowId = -1;
            actor.SetupSkin(skin, 2, "a", "b", "c", "d", null, false, null);
            Assert.AreEqual(2, player.graphRowId, "once ready, applied again whatever the variant");
            Assert.AreSame(player, actor.animPlayer, "the player is kept");
        }

        static int SoundSwitchSubscribers()
        {
            var handlers = (System.Delegate)typeof(GameEventHub).GetField("Signal191", BindingFlags.NonPublic | BindingFlags.Instance)
                                                               .GetValue(GameScripts.Singleton<GameEventHub>.instance);
            return handlers != null ? handlers.GetInvocationList().Length : 0;
        }

        [Test]
        public void AnActorListensToTheSoundSwitchUntilReleased()
        {
            int before = SoundSwitchSubscribers();
            ActorBehaviour actor = stage.Actor(300f, 200f);
            Assert.AreEqual(before + 1, SoundSwitchSubscribers());
            GameEventHub.RaiseSignal191(ActorBehaviour.SoundOffText);
            GameEventHub.RaiseSignal191(42);
            actor.QueueStand("idle", new Vector3(1f, 0f, 0f));
            actor.Release();
            Assert.IsNull(actor.commandQueue);
            stage.Frames(1);
            Assert.IsTrue(actor == null, "the object is destroyed");
            Assert.AreEqual(before, SoundSwitchSubscribers(), "unsubscribed when destroyed");
        }
    }
}
