using System;
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.SceneKit;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using socket_struct;
using SpriteAnim;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    // The small scripts around the shared scenes: head bar depths, the event effect host, the screen
    // fader, the story slideshow, the guide scene's lookups, the hub's message slot and the cue player.
    [TestFixture]
    public class SharedSceneScriptTests
    {
        ActorStage stage;
        SampleTables tables;
        Action<string> loaderBefore;
        readonly List<string> loaded = new List<string>();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [SetUp]
        public void MakeStage()
        {
            tables = new SampleTables();
            stage = new ActorStage(false);
            loaderBefore = GameEventHub.levelLoader;
            loaded.Clear();
            GameEventHub.levelLoader = loaded.Add;
            DepthRegistry.Reset();
        }

        [TearDown]
        public void DisposeStage()
        {
            GameEventHub.levelLoader = loaderBefore;
            Hub.storyMoment = GameEventHub.StoryBeforeBattle;
            Hub.battleInfo.stageId = 0;
            Hub.localPlayerInfo = null;
            stage.Dispose();
            tables.Dispose();
        }

        ActorHeadBar Bar(float y)
        {
            ActorBehaviour actor = stage.Actor(0f, y);
            GameObject plate = stage.Keep(new GameObject("plate"));
            var bar = plate.AddComponentOfType<ActorHeadBar>();
            bar.label = plate.AddComponentOfType<UITextWidget>();
            bar.Setup(new ActorObjectPojo_kx { rootObject = actor.GameObjectGetter(), behaviour = actor, ownerRecord = new PlayerPojo_kx() },
                      PlayerRoster.ListedLabelColour, true, true, PlayerRoster.HeadLabelBarType, true);
            return bar;
        }

        [Test]
        public void TwoHeadBarsAtOneHeightDrawAtDistinctNegatedDepths()
        {
            ActorHeadBar first = Bar(120.7f), second = Bar(120.2f);
            stage.Frames(1);
            CollectionAssert.AreEquivalent(new[] { 120, 121 }, new[] { first.depth, second.depth });
            Assert.AreEqual(-second.depth, second.label.GetDepth());
            int firstDepth = first.depth;
            Object.DestroyImmediateDefault(first.GameObjectGetter());
            Assert.IsFalse(DepthRegistry.IsTaken(firstDepth), "a bar gives its depth back when it goes");
        }

        [Test]
        public void TheEventEffectIsBuiltOnceAndPlayedAtEveryShow()
        {
            GameObject host = stage.Keep(new GameObject("effect host"));
            var effects = host.AddComponentOfType<EventEffectHost>();
            effects.SetClip(Resources.LoadByPath("figure/idle") as SpriteAnimationClip);
            GameEventHub.RaiseEffectShow(false);
            Assert.IsNull(effects.effectObject);
            GameEventHub.RaiseEffectShow(true);
            GameObject made = effects.effectObject;
            GameEventHub.RaiseEffectShow(true);
            Assert.AreSame(made, effects.effectObject);
            Assert.AreSame(host.transform, made.transform.parent);
            Assert.AreEqual(2, made.GetComponent<EffectClipPlayer>().plays);
            Object.DestroyImmediateDefault(host);
            GameEventHub.RaiseEffectShow(true);
        }

        ScreenFader Fader()
        {
            GameObject holder = stage.Keep(new GameObject("fader"));
            var fader = holder.AddComponentOfType<ScreenFader>();
            fader.widget = stage.Keep(new GameObject("cover")).AddComponentOfType<UITextureWidget>();
            fader.enabled = false;
            return fader;
        }

        // Steps of 0.5 s: mode 0 covers and calls back in the step that finds the 5 s used up; mode 1
        // uncovers and calls back in the step that finds its 2.5 s delay used up.
        [TestCase(ScreenFader.CoverMode, 0f, 1f, 5.5f)]
        [TestCase(ScreenFader.UncoverMode, 1f, 0f, 3.0f)]
        public void AFadeRunsItsAlphaAndCallsBackOnce(int mode, float startAlpha, float endAlpha, float callbackAt)
        {
            ScreenFader fader = Fader();
            var calls = new List<float>();
            float time = 0f;
            fader.StartFade(mode, () => calls.Add(time));
            Assert.AreEqual(startAlpha, fader.widget.GetColor().a);
            for (int i = 0; i < 14; i++)
            {
                time += 0.5f;
                fader.Step(0.5f);
            }
            Assert.AreEqual(endAlpha, fader.widget.GetColor().a);
            CollectionAssert.AreEqual(new[] { callbackAt }, calls);
            Assert.IsTrue(fader.done);
        }

        [Test]
        public void ARestartedFadeDropsTheOldCallback()
        {
            ScreenFader fader = Fader();
            int first = 0, second = 0;
            fader.StartFade(ScreenFader.UncoverMode, () => first++);
            fader.Step(1f);
            fader.StartFade(ScreenFader.CoverMode, () => second++);
            for (int i = 0; i < 8; i++)
                fader.Step(1f);
            Assert.AreEqual(0, first);
            Assert.AreEqual(1, second);
        }

        StorySlideshow Slideshow()
        {
            GameObject holder = stage.Keep(new GameObject("story"));
            holder.SetActive(false);
            var show = holder.AddComponentOfType<StorySlideshow>();
            show.pictureA = stage.Keep(new GameObject("picture a")).AddComponentOfType<UITextureWidget>();
            show.pictureB = stage.Keep(new GameObject("picture b")).AddComponentOfType<UITextureWidget>();
            holder.SetActive(true);
            return show;
        }

        static ExlTable Slides(params object[][] rows)
        {
            return TableFixtures.Indexed(new[] { "id", "group", "order", "picture", "kind", "seconds" }, rows);
        }

        // Real time for the interface transitions, in frames of a tenth of a second.
        void Seconds(double seconds)
        {
            for (double t = 0; t < seconds - 1e-6; t += 0.1)
                UIKitTestSupport.ScriptedInput.Frame(0.1);
        }

        [Test]
        public void TheStageStoryShowsItsSlidesInOrderAndSkippingContinuesOnce()
        {
            using (var server = new BattleServer())
            {
                Hub.battleInfo.stageId = 1;
                StorySlideshow show = Slideshow();
                stage.Frames(1);
                var pictures = show.slides.ConvertAll(s => (string)s.cells[3]);
                CollectionAssert.AreEqual(new[] { "story/one", "story/two", "story/three" }, pictures);
                Assert.AreEqual(1, show.slideIndex);
                Assert.AreEqual(2.5f, show.slideSeconds);
                show.Skip();
                Assert.AreEqual(1, show.slideIndex, "a skip during a transition does nothing");
                Seconds(0.6);
                Assert.IsFalse(show.transitioning);
                show.Skip();
                Assert.AreEqual(2, show.slideIndex, "the skip shows the next slide");
                Seconds(1.2);
                show.Skip();
                List<BenchRequest> requests = server.Requests().FindAll(r => r.id == 10601);
                Assert.AreEqual(1, requests.Count, "the stage is asked for once");
                Assert.AreEqual("1", requests[0].Field(1));
            }
        }

        [Test]
        public void AFadeTakesTwiceItsTimeAndAnUnknownKindChangesAtOnce()
        {
            SharedSceneTables shared = SharedSceneTables.Instance;
            shared.storySlideTable = Slides(new object[] { 1, 1, 1, "story/one", 5, "0.5" }, new object[] { 2, 1, 2, "story/two", 9, "0.5" });
            StorySlideshow show = Slideshow();
            show.slides.AddRange(shared.storySlideTable.rows);
            show.slideSeconds = 10f;
            show.slideIndex = 0;
            show.ShowNextSlide();
            Seconds(0.6);
            Assert.IsTrue(show.transitioning, "the new picture is still fading in");
            Seconds(0.7);
            Assert.IsFalse(show.transitioning);
            Assert.IsTrue(show.flip);
            show.ShowNextSlide();
            Assert.IsFalse(show.transitioning, "kind 9 is an immediate change");
            Assert.AreEqual(2, show.slideIndex);
            Assert.AreEqual(0, StorySlideshow.CompareSlideOrder(show.slides[0], show.slides[0]));
        }

        [Test]
        public void AStoryAfterTheBattleEntersTheHomeScene()
        {
            Hub.storyMoment = GameEventHub.StoryAfterBattle;
            StorySlideshow show = Slideshow();
            stage.Frames(1);
            Assert.AreEqual(0, show.slides.Count, "the stage of no id has no story");
            CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded);
            Assert.AreEqual(GameEventHub.HomeSceneName, Hub.targetSceneName);
        }

        [Test]
        public void GuidesAreFoundByTriggerAndConditionAndStepChainsEnd()
        {
            SharedSceneTables.Instance.guideStepTable = TableFixtures.Indexed(new[] { "id", "step", "next", "kind", "value" },
                new object[] { 1, 10, 11, 3, 0 }, new object[] { 2, 11, 10, 3, 0 });
            HashSet<int> completed = Hub.questManager.SetOfState(GameScripts.GameData.Quests.QuestManager.Completed);
            try
            {
                Assert.AreEqual(GuideSceneController.NoStep, GuideSceneController.FindGuide(1, 1), "its condition is not held");
                completed.Add(1101);
                Assert.AreEqual(10, GuideSceneController.FindGuide(1, 1));
                Assert.AreEqual(GuideSceneController.NoStep, GuideSceneController.FindGuide(1, 2));
                var steps = new List<ExlRow_kx>();
                GuideSceneController.CollectSteps(-1, steps);
                Assert.AreEqual(0, steps.Count);
                GuideSceneController.CollectSteps(10, steps);
                Assert.AreEqual(2, steps.Count, "the chain back to step 10 ends there");
                Assert.AreEqual(1, stage.Logged("returns to step 10"));

                var controller = stage.Keep(new GameObject("guide")).AddComponentOfType<GuideSceneController>();
                controller.StartGuide(1, 2, 1f, 1f);
                Assert.IsNull(controller.guideSteps, "a stage without a guide starts nothing");

                Hub.localPlayerInfo = new LocalPlayerInfo(1, 1, "own", 2);
                Assert.AreEqual(7, GuideSceneController.FindClassValue("1:5;2:7"));
                Hub.localPlayerInfo.classValue = 3;
                Assert.AreEqual(-1, GuideSceneController.FindClassValue("1:5;2:7"));
            }
            finally
            {
                completed.Remove(1101);
            }
        }

        // The sample stage's guide: two waits of 0.5 s once the fader's 2.5 s delay has passed,
        // then the pending scene; a skip enters it at once.
        [TestCase(false)]
        [TestCase(true)]
        public void TheGuideRunsAfterTheFadersDelayOrIsSkippedAndEntersThePendingScene(bool skip)
        {
            HashSet<int> completed = Hub.questManager.SetOfState(GameScripts.GameData.Quests.QuestManager.Completed);
            completed.Add(1101);
            Hub.battleInfo.stageId = 1;
            Hub.pendingSceneName = "Stage1";
            Hub.pendingSceneNumber = 7;
            GameEventHub.guideFlagB = false;
            try
            {
                GameObject holder = stage.Keep(new GameObject("guide scene"));
                holder.SetActive(false);
                var controller = holder.AddComponentOfType<GuideSceneController>();
                controller.fader = holder.AddComponentOfType<ScreenFader>();
                GameObject skipButton = stage.Keep(new GameObject("skip"));
                skipButton.AddComponentOfType<GuideSkipTrigger>();
                holder.SetActive(true);
                stage.Frames(1);
                Assert.AreSame(controller, GuideSceneController.current);
                Assert.AreEqual("fixture", controller.mapName);
                Assert.AreEqual("fixture_scene", controller.sceneDataName);
                if (skip)
                    skipButton.SendMessage(GuideSkipTrigger.SkipMessage);
                else
                {
                    stage.Frames(20);
                    Assert.AreEqual(2, controller.guideSteps.Count);
                    Assert.IsEmpty(loaded, "the guide is still waiting");
                    stage.Frames(10);
                }
                CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded);
                Assert.AreEqual("Stage1", Hub.targetSceneName);
                Assert.IsTrue(GameEventHub.guideFlagB);
            }
            finally
            {
                completed.Remove(1101);
                GameEventHub.guideFlagB = false;
                Hub.pendingSceneName = null;
            }
        }

        [Test]
        public void TheMessageSlotKeepsTheLatestMessageAndClearsOnlyItsList()
        {
            var slot = new HubMessageSlot();
            slot.ClearList();
            var first = new SocketStruct022();
            var second = new SocketStruct022();
            second.Field1.Add(new SocketStruct104());
            slot.Store(first);
            slot.Store(second);
            Assert.AreSame(second, slot.Get());
            slot.ClearList();
            Assert.AreSame(second, slot.Get());
            Assert.AreEqual(0, second.Field1.Count);

            object forwarded = null;
            SlotMessageForwardedHandler handler = m => forwarded = m;
            slot.Forward(first);
            Hub.SlotMessageForwarded += handler;
            slot.Forward(first);
            Hub.SlotMessageForwarded -= handler;
            Assert.AreSame(first, forwarded);
            Assert.AreSame(second, slot.Get(), "a forwarded message is not kept");
        }

        [Test]
        public void TheCuePlayerStartsAMotionAndTakesOnlyAssetsOfTheEntrysKind()
        {
            GameObject view = stage.Keep(new GameObject(LoadedCuePlayer.MotionPlayerObjectName));
            view.AddComponentOfType<Camera2D>();
            var motion = view.AddComponentOfType<ViewCurveEffect>();
            stage.Keep(new GameObject(GameScripts.SceneKit.SceneObjectNames.ViewBoundsName));
            GameObject holder = stage.Keep(new GameObject("cues"));
            holder.AddComponent("AudioSource");
            var cues = holder.AddComponentOfType<LoadedCuePlayer>();
            stage.Frames(1);
            Assert.AreSame(motion, cues.motionPlayer);
            var asset = stage.Keep((ViewCurveAsset)Object.Clone(Resources.LoadByPath("shared/cue motion")));
            asset.curve = new AnimationCurve(new Keyframe(0f, 0f), new Keyframe(1f, 1f));
            AudioClip clip = stage.Keep(AudioClip.CreateClip("cue", 441, 1, 44100, false, false));
            cues.PlayLoadedMotion(new CueLoadResult("cue", clip));
            Assert.IsFalse(motion.playing, "a clip is no motion");
            cues.PlayLoadedClip(new CueLoadResult("cue", asset));
            Assert.IsFalse(motion.playing, "a motion is no clip");
            cues.PlayLoadedMotion(new CueLoadResult("cue", asset));
            Assert.IsTrue(motion.playing);
            Assert.AreSame(asset, motion.curveAsset);
            cues.PlayLoadedClip(new CueLoadResult("cue", clip));
        }
    }
}
