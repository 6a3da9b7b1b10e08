// The guide's relays on the screen bench: the step relay pressing its named objects one per 15
// frames (a missing one holds the list, but not for ever) with the copy catalog's lookup id set
// while it lives; and the main interface relay's handlers: the unlock pass by the reached quests,
// the badge and strip messages, a stage opened by the stage button, an NPC by the NPC panel.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Guides;
using GameScripts.GameData.Popups;
using GameScripts.Screens.Guides;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class GuideRelayTests
    {
        static readonly string[] Names = GuideStepRelay.ObjectList.Split(',');

        static GuideStepRelay StepRelay(ScreenBench bench)
        {
            GameObject holder = bench.Child("step relay");
            var relay = holder.AddComponentOfType<GuideStepRelay>();
            relay.text = RewardWidgets.TextUnder(holder, "relay text");
            return relay;
        }

        // Frames until the log has count messages; the frame numbers they came at.
        static List<int> FramesOfMessages(List<GuideMessageLog> logs, int count, int limit)
        {
            var frames = new List<int>();
            int seen = 0;
            for (int i = 0; i < limit && seen < count; i++)
            {
                ScriptedInput.Frame();
                int now = logs.Sum(l => l.received.Count);
                if (now > seen)
                    frames.Add(Time.frameCount);
                seen = now;
            }
            return frames;
        }

        [Test]
        public void TheStepRelayPressesOneNamePerFifteenFramesAndAMissingOneHoldsTheRest()
        {
            using (var bench = new ScreenBench())
            {
                GameCopyCatalog previous = ScreenBench.Hub.gameCopyCatalog;
                ScreenBench.Hub.gameCopyCatalog = new GameCopyCatalog();
                GuideMessageLog first = bench.Child(Names[0]).AddComponentOfType<GuideMessageLog>();
                GuideStepRelay relay = StepRelay(bench);
                relay.Show("icons/sword", "Watch");
                Assert.AreEqual("Watch", relay.text.GetText());
                List<int> frames = FramesOfMessages(new List<GuideMessageLog> { first }, 1, 20);
                Assert.AreEqual(1, frames.Count);
                Assert.AreEqual(0, frames[0] % GuideStepRelay.PeriodFrames);
                Assert.AreEqual(GuideStepRelay.LookupId, ScreenBench.Hub.gameCopyCatalog.valueC);
                Assert.AreEqual(0f, relay.text.GetColor().a, "the relay fades out after a press");

                ScriptedInput.Frames(30);
                GuideMessageLog second = bench.Child(Names[1]).AddComponentOfType<GuideMessageLog>();
                frames = FramesOfMessages(new List<GuideMessageLog> { second }, 1, 20);
                Assert.AreEqual(0, frames.Single() % GuideStepRelay.PeriodFrames, "the held name goes once it exists");
                Assert.AreEqual(1, first.received.Count);

                ScriptedInput.Frames(16);
                Assert.IsFalse(relay.GameObjectGetter().activeSelf, "the list used up, the relay goes inactive");
                relay.Close();
                ScriptedInput.Frame();
                Assert.AreEqual(-1, ScreenBench.Hub.gameCopyCatalog.valueC, "the lookup id goes with the relay");
                ScreenBench.Hub.gameCopyCatalog = previous;
            }
        }

        [Test]
        public void AMissingNameIsSkippedAfterItsLongestWait()
        {
            using (var bench = new ScreenBench())
            {
                GuideMessageLog second = bench.Child(Names[1]).AddComponentOfType<GuideMessageLog>();
                GuideStepRelay relay = StepRelay(bench);
                ScriptedInput.Frames(GuideStepRelay.PeriodFrames * (GuideStepRelay.MaxWaitPeriods - 2));
                Assert.AreEqual(0, second.received.Count);
                Assert.AreEqual(Names[0], relay.pending.Peek());
                ScriptedInput.Frames(GuideStepRelay.PeriodFrames * 4);
                Assert.AreEqual(1, second.received.Count, "the missing name was dropped");
            }
        }

        [Test]
        public void TheUnlockPassSendsTheRowsOfReachedQuestsAndOnlyTheUnlockHandlers()
        {
            using (var guide = new GuideBench())
            {
                GuideNamedTables.Instance.unlockTable = RewardWidgets.Table(new[] { "id", "condition", "message", "argument" },
                    new object[] { 1, 1001, "UnlockStripButton", "ForgeButton" }, new object[] { 2, 1002, "UnlockStripButton", "ShopButton" },
                    new object[] { 3, 1001, "ShowFirstBarBadge", "BagButton" }, new object[] { 4, 1001, "Close", "x" });
                var logged = new List<string>();
                System.Action<string> previousSink = GameDataLog.sink;
                GameDataLog.sink = logged.Add;
                try
                {
                    var holder = guide.main.AddComponentOfType<MenuBarHolder>();
                    holder.buttonStrip = guide.relay.buttonStrip;
                    holder.firstBar = guide.bench.Child("first bar").AddComponentOfType<GuideMessageLog>();
                    guide.relay.FindPanels();
                    GuideBench.Hub.questManager.inProgressSet.Add(1001);
                    guide.main.SendMessage("ApplyUnlocks", null, UIMessages.DontRequireReceiver);
                    StripEntry[] entries = guide.relay.buttonStrip.entries;
                    Assert.IsTrue(entries.Single(e => e.target.name == "ForgeButton").shown);
                    Assert.IsTrue(entries.Single(e => e.target.name == "ForgeButton").target.activeSelf, "laid out at once");
                    Assert.IsFalse(entries.Single(e => e.target.name == "ShopButton").shown, "quest 1002 is not reached");
                    CollectionAssert.AreEqual(new object[] { "BagButton" }, ((GuideMessageLog)holder.firstBar).arguments);
                    Assert.AreEqual(1, logged.Count(l => l.Contains("'Close'")), "a message of no unlock handler is refused");
                }
                finally
                {
                    GameDataLog.sink = previousSink;
                    GuideBench.Hub.questManager.inProgressSet.Remove(1001);
                    GuideNamedTables.Instance.unlockTable = null;
                }
            }
        }

        [Test]
        public void TheGuideLayerFillsTheRelayAndTheBarHoldersStrip()
        {
            using (var bench = new ScreenBench())
            {
                GameObject main = bench.Child("another main interface");
                var holder = main.AddComponentOfType<MenuBarHolder>();
                var relay = main.AddComponentOfType<MainInterfaceRelay>();
                relay.guideLayerPrefab = GuideBench.LayerPrefab;
                relay.LoadGuideLayer();
                Assert.IsNotNull(relay.mask);
                Assert.IsNotNull(relay.talkDialog);
                Assert.IsNotNull(relay.mask.pointer);
                Assert.IsNotNull(holder.buttonStrip);
                relay.FindPanels();
                Assert.AreSame(holder.buttonStrip, relay.buttonStrip);
            }
        }

        [Test]
        public void AStageOpensThroughTheStageButtonAndAnNpcThroughItsPanelAndMessageTarget()
        {
            using (var guide = new GuideBench())
            {
                var catalog = GuideBench.Hub.gameCopyCatalog;
                catalog.valueC = -1;
                guide.relay.OpenStage(1003);
                Assert.AreEqual(-1, catalog.valueC, "without a stage button nothing changes");
                GameObject stage = guide.bench.Child("stage button");
                stage.AddComponentOfType<GuideMessageLog>();
                stage.SetActive(false);
                guide.relay.stageButton = stage;
                guide.main.SendMessage("OpenStage", 1003, UIMessages.DontRequireReceiver);
                Assert.AreEqual(new[] { 1003, 1 }, new[] { catalog.valueC, catalog.openMode });
                Assert.AreEqual(1, GuideBench.Log(stage).received.Count);
                Assert.IsFalse(stage.activeSelf);

                GameObject target = guide.bench.Child("npc target");
                var npcs = target.AddComponentOfType<NpcRequestLog>();
                guide.relay.messageTarget = target;
                guide.relay.OpenNpc(3);
                Assert.AreEqual(0, npcs.ids.Count, "without the NPC panel nothing happens");
                guide.relay.npcPanelObject = guide.bench.Child("npc panel");
                guide.relay.npcPanelObject.SetActive(false);
                guide.relay.OpenNpc(3);
                CollectionAssert.AreEqual(new[] { 3 }, npcs.ids);
                Assert.IsFalse(target.activeSelf, "the message target is put away");
            }
        }
    }

    [TestFixture]
    public class DeferredPopupTests
    {
        [Test]
        public void TheRelayShowsTheWaitingPopupUnderTheMainInterfaceAtItsNextQuietCheck()
        {
            using (var guide = new GuideBench())
            {
                DeferredPopup popup = GuideBench.Hub.deferredPopup;
                GameObject blocker = guide.bench.Child(DeferredPopup.Blockers[0]);
                popup.Queue("Level {0} of {1}", 3, 9);
                ScriptedInput.Frames(DeferredPopup.CheckPeriod + 1);
                Assert.IsTrue(popup.waiting, "an open blocking panel holds it");
                Object.DestroyImmediateDefault(blocker);
                ScriptedInput.Frames(DeferredPopup.CheckPeriod + 1);
                Assert.IsFalse(popup.waiting);
                Transform shown = guide.main.transform.Find(DeferredPopup.PopupName);
                Assert.AreEqual("Level 3 of 9", shown.GameObjectGetter().SearchComponentInChildren<UITextWidget>().GetText());
            }
        }
    }

    public class NpcRequestLog : MonoBehaviour
    {
        public readonly List<int> ids = new List<int>();

        public void OnNpcRequested(int id) { ids.Add(id); }
    }
}
