// The NPC talk panel on the town bench: the portrait, the greeting alone and the touch that closes
// it, functions or quests by the function list (capped at the rows), the quest order, a quest's
// talk line by line ending in accept or hand-in on the wire and the server's answer, and a scripted
// talk.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Town;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class NpcTalkPanelTests
    {
        TownBench bench;

        [SetUp]
        public void Open()
        {
            bench = new TownBench();
            TownBench.SetTalks(new object[] { 1, "", "3}Hello, [player]." },
                               new object[] { 5, "{1}Scripted one.{0}Reply one.{1}Scripted two.", null });
        }

        [TearDown]
        public void Close() { bench.Dispose(); }

        static bool Active(DialogOptionLine row) { return row.GameObjectGetter().activeSelf; }

        static int[] ShownQuestIds(NpcTalkPanel panel)
        {
            return panel.optionRows.Where(Active).Select(r => r.data != null ? r.data.GetId() : 0).ToArray();
        }

        [Test]
        public void ANpcWithNothingToOfferGreetsAndTheNextNewTouchClosesIt()
        {
            TownBench.SetNpcs(TownBench.Npc(1, 1, ""));
            NpcTalkPanel panel = bench.Panel(3);
            panel.Open(1);
            Assert.AreEqual("Hello, Ayla.", panel.talkText.GetText(), "up to the first } removed, the player named");
            Assert.AreEqual("npc 1", panel.nameText.GetText());
            Assert.IsFalse(panel.optionRows.Any(Active));
            ScriptedInput.Frame();
            Assert.IsTrue(panel.GameObjectGetter().activeSelf, "no touch yet");
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, new Vector3(5f, 5f, 0f));
            ScriptedInput.Frame();
            ScriptedInput.Release(0, new Vector3(5f, 5f, 0f));
            Assert.IsFalse(panel.GameObjectGetter().activeSelf);
        }

        // The sample's portrait of the row's path; a path that loads no texture (none, or no texture
        // at it) leaves the widget without one and hidden, not a blank square.
        [TestCase("portrait elder", true)]
        [TestCase("", false)]
        [TestCase("no such portrait", false)]
        [TestCase("tables/table036", false)]
        public void ThePortraitShowsTheRowsPictureOrHidesWithoutOne(string path, bool shown)
        {
            object[] row = TownBench.Npc(1, 1, "");
            row[System.Array.IndexOf(TownBench.NpcColumns, "portrait")] = path;
            TownBench.SetNpcs(row);
            NpcTalkPanel panel = bench.Panel(1);
            panel.Open(1);
            Texture texture = panel.portrait.GetMaterial().MainTextureGetter();
            Assert.AreEqual(shown, texture != null, "the portrait's texture");
            Assert.AreEqual(shown, panel.portrait.GameObjectGetter().activeSelf, "the portrait's widget shown");
            if (shown)
                Assert.AreEqual(128, texture.WidthGetter(), "the drawn portrait");
        }

        [Test]
        public void AFunctionListShowsFunctionsUpToTheRowsAndAFirstEntryOfZeroListsQuests()
        {
            TownBench.SetNpcs(TownBench.Npc(2, 1, "7,8,9,10"), TownBench.Npc(3, 1, "0,7"));
            TownBench.Quest(21, QuestManager.Acceptable, 1, 3, 0);
            NpcTalkPanel panel = bench.Panel(3);
            var signals = new List<string>();
            TownBench.Hub.PanelSignal += signals.Add;

            panel.Open(2);
            Assert.AreEqual(new[] { 7, 8, 9 }, panel.optionRows.Select(r => r.optionType).ToArray(), "four entries, three rows");
            panel.optionRows[1].OnClick();
            Assert.AreEqual(8, GameEventHub.SelectedDialogOption);
            Assert.IsFalse(panel.GameObjectGetter().activeSelf);
            Assert.AreEqual(new[] { NpcTalkPanel.PanelTag }, signals.ToArray());

            panel.GameObjectGetter().SetActiveRecursively(true);
            panel.Open(3);
            Assert.AreEqual(new[] { 21 }, ShownQuestIds(panel));
            Assert.IsFalse(panel.closeOnTouch);
        }

        [Test]
        public void QuestsAreListedCompletableAcceptableInProgressMainBeforeSideUpToTheRows()
        {
            TownBench.SetNpcs(TownBench.Npc(4, 1, ""));
            TownBench.Quest(31, QuestManager.InProgress, 1, 4, 0);
            TownBench.Quest(32, QuestManager.Acceptable, 2, 4, 0);
            TownBench.Quest(33, QuestManager.Completed, 2, 0, 4);
            TownBench.Quest(34, QuestManager.Acceptable, 1, 4, 0);
            TownBench.Quest(35, QuestManager.Completed, 1, 0, 4);
            TownBench.Quest(36, QuestManager.Acceptable, 1, 99, 0);
            TownBench.Quest(37, QuestManager.Completed, 1, 4, 99);
            NpcTalkPanel panel = bench.Panel(4);
            panel.Open(4);
            Assert.AreEqual(new[] { 35, 33, 34, 32 }, ShownQuestIds(panel), "the in-progress quest is beyond the rows");
        }

        [Test]
        public void AQuestTalkRunsLineByLineAndEndsInAcceptOrHandInOnTheWire()
        {
            TownBench.SetNpcs(TownBench.Npc(6, 1, ""));
            QuestPojo_kx offered = TownBench.Quest(11, QuestManager.Acceptable, 1, 6, 0);
            offered.firstDialogue = new List<QuestDialogueLine>
            {
                TownBench.Line(1, "a"), TownBench.Line(0, "b"), TownBench.Line(1, "c"), TownBench.Line(1, "d"), TownBench.Line(0, "e"),
            };
            QuestPojo_kx done = TownBench.Quest(13, QuestManager.Completed, 2, 0, 6);
            done.thirdDialogue = new List<QuestDialogueLine> { TownBench.Line(1, "thanks") };
            TownBench.Quest(12, QuestManager.Acceptable, 2, 6, 0);
            NpcTalkPanel panel = bench.Panel(3);
            using (BenchServer server = bench.quests.items.bench.StartServer())
            {
                server.Connect();
                panel.Open(6);
                Assert.AreEqual(new[] { 13, 11, 12 }, ShownQuestIds(panel));
                panel.optionRows[1].OnClick();
                Assert.AreEqual(new[] { 11 }, ShownQuestIds(panel), "the talk keeps row 0 only");
                Assert.AreEqual("a", panel.talkText.GetText(), "two lines at the start");
                Assert.AreEqual(NpcTalkPanel.ReplyPrefix + "b" + NpcTalkPanel.ReplySuffix, panel.optionRows[0].label.GetText());
                panel.optionRows[0].OnClick();
                Assert.AreEqual("c", panel.talkText.GetText());
                Assert.AreEqual(3, panel.lineIndex, "the same speaker follows: one line");
                panel.optionRows[0].OnClick();
                Assert.AreEqual("d", panel.talkText.GetText());
                Assert.AreEqual(NpcTalkPanel.ReplyPrefix + "e" + NpcTalkPanel.ReplySuffix, panel.optionRows[0].label.GetText(), "a change of speaker: two");
                panel.optionRows[0].OnClick();
                Assert.AreEqual("11", server.WaitFor(10704, 1).Single().Field(1));
                Assert.IsNull(panel.talkLines);

                Assert.IsTrue(server.Pump(() => TownBench.Quests.inProgressSet.Contains(11)), "the server's acceptance");
                Assert.AreEqual(new[] { 13, 12, 11 }, ShownQuestIds(panel), "listed again, 11 now in progress");

                panel.optionRows[0].OnClick();
                Assert.AreEqual("thanks", panel.talkText.GetText());
                panel.optionRows[0].OnClick();
                Assert.AreEqual("13", server.WaitFor(10705, 1).Single().Field(1));
            }
        }

        [Test]
        public void AQuestAcceptedWithNothingLeftAtTheNpcClosesThePanel()
        {
            TownBench.SetNpcs(TownBench.Npc(6, 1, ""));
            TownBench.Quest(11, QuestManager.Acceptable, 1, 6, 0);
            NpcTalkPanel panel = bench.Panel(2);
            panel.Open(6);
            TownBench.Quests.OnQuestAccepted(11);
            Assert.IsFalse(panel.GameObjectGetter().activeSelf);
        }

        [Test]
        public void ATalkGoalPlaysAtOnceAndEndsWithoutARequest()
        {
            TownBench.SetNpcs(TownBench.Npc(7, 1, ""));
            QuestPojo_kx goal = TownBench.Quest(40, QuestManager.InProgress, 1, 1, 1);
            goal.conditions[0] = new QuestCondition(QuestManager.PairType, 7, 5, 1);
            NpcTalkPanel panel = bench.Panel(2);
            panel.Open(7);
            Assert.AreEqual(5, panel.talkId);
            Assert.IsTrue(Active(panel.optionRows[0]));
            Assert.IsFalse(Active(panel.optionRows[1]));
            Assert.AreEqual("Scripted one.", panel.talkText.GetText());
            Assert.AreEqual(NpcTalkPanel.ReplyPrefix + "Reply one." + NpcTalkPanel.ReplySuffix, panel.optionRows[0].label.GetText());
            panel.optionRows[0].OnClick();
            Assert.AreEqual("Scripted two.", panel.talkText.GetText());
            panel.optionRows[0].OnClick();
            Assert.IsFalse(panel.GameObjectGetter().activeSelf, "nothing to accept or hand in here: closed");
            Assert.AreEqual(NpcTalkPanel.NoTalk, panel.talkId);
            Assert.IsNull(panel.talkLines);
        }
    }
}
