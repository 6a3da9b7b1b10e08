// The story dialogue window on the town bench: how talk texts become lines (speaker kinds, NPC ids,
// bad lines skipped), typing on the bench's server clock (100 ms and 50 ms per character, tags at
// once), taps and auto play, the battle controller paused from the first line to the end (also
// after a bad last line and on Clear), and the NPC rows cached.
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.Screens.Story;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class StoryDialogueTests
    {
        TownBench bench;
        NpcDialogueWindow window;
        ActorRegistry registry;
        GameObject battle;

        BenchClock Clock { get { return bench.quests.items.bench.clock; } }

        [SetUp]
        public void Open()
        {
            bench = new TownBench();
            TownBench.SetNpcs(TownBench.Npc(1005, 1, ""));
            TownBench.SetTalks(
                new object[] { 1, "{1}Hello there.{2}(1005)I am the smith.", null },
                new object[] { 2, "{2}(1)and(2) both", null },
                new object[] { 3, "{x}bad{1}good", null },
                new object[] { 4, "{2}(abc)bad id{-1}narrated", null },
                new object[] { 5, "{1}a[ff0000]b", null },
                new object[] { 6, "{1}one{z}two", null },
                new object[] { 7, "", null });
            GameObject holder = bench.Child("story window");
            window = holder.AddComponentOfType<NpcDialogueWindow>();
            window.narratorPanel = Panel(holder, "narrator");
            window.playerPanel = Panel(holder, "player");
            window.npcPanel = Panel(holder, "npc");
            window.backdrop = UIKitTools.AddChild(holder);
            window.speakerMark = UIKitTools.AddWidget<UIImageWidget>(holder);
            battle = new GameObject("battle");
            registry = battle.AddComponentOfType<ActorRegistry>();
            battle.AddComponentOfType<BattleController>();
            window.battleScene = registry;
            holder.SetActiveRecursively(false);
        }

        [TearDown]
        public void Close()
        {
            Object.DestroyImmediateDefault(battle);
            bench.Dispose();
        }

        static DialogueSpeakerPanel Panel(GameObject holder, string name)
        {
            GameObject parent = UIKitTools.AddChild(holder);
            GameObject shown = UIKitTools.AddChild(parent);
            shown.name = name;
            var panel = shown.AddComponentOfType<DialogueSpeakerPanel>();
            panel.nameLabel = UIKitTools.AddWidget<UITextWidget>(shown);
            panel.textLabel = UIKitTools.AddWidget<UITextWidget>(shown);
            panel.portrait = UIKitTools.AddWidget<UITextureWidget>(shown);
            return panel;
        }

        [Test]
        public void TalkTextsBecomeSpeakerLines()
        {
            window.Begin(1, false);
            Assert.AreEqual(new object[] { 1, 0, "Hello there." }, new object[] { window.speakerKind, window.npcId, window.currentText });
            Assert.IsTrue(window.playerPanel.IsShown());
            Assert.IsFalse(window.npcPanel.IsShown());
            Assert.AreEqual(TownBench.PlayerName, window.playerPanel.nameLabel.GetText());
            window.Next();
            window.Next();
            Assert.AreEqual(new object[] { 2, 1005, "I am the smith." }, new object[] { window.speakerKind, window.npcId, window.currentText });
            Assert.IsTrue(window.npcPanel.IsShown());
            Assert.AreEqual("npc 1005", window.npcPanel.nameLabel.GetText());
            Assert.IsFalse(window.npcPanel.portrait.GameObjectGetter().activeSelf, "an empty portrait path hides the portrait");
            Assert.IsTrue(window.backdrop.activeSelf);

            window.Begin(2, false);
            Assert.AreEqual(new object[] { 0, "(1)and(2) both" }, new object[] { window.npcId, window.currentText }, "five pieces: no NPC id");
            window.Begin(3, false);
            Assert.AreEqual("good", window.currentText, "a speaker that is no number is skipped");
            window.Begin(4, false);
            Assert.AreEqual(new object[] { -1, "narrated" }, new object[] { window.speakerKind, window.currentText }, "an NPC id that is no number is skipped");
            Assert.IsTrue(window.narratorPanel.IsShown());
            Assert.IsFalse(window.backdrop.activeSelf);
        }

        [Test]
        public void NothingStartsWithoutATalk()
        {
            registry.state.battleRunning = true;
            window.Begin(0, false);
            window.Begin(7, false);
            Assert.IsFalse(window.IsShown());
            Assert.IsTrue(registry.state.battleRunning);
            Assert.IsFalse(registry.talkRunning);
        }

        [Test]
        public void LinesTypeOnTheServerClockAndATapCompletesBeforeItAdvances()
        {
            window.Begin(1, false);
            Assert.AreEqual("H", window.playerPanel.textLabel.GetText());
            Clock.Advance(0.099);
            window.Step(0f);
            Assert.AreEqual("H", window.shownText);
            Clock.Advance(0.001);
            window.Step(0f);
            Assert.AreEqual("He", window.playerPanel.textLabel.GetText(), "100 ms per character");
            window.Next();
            Assert.AreEqual("Hello there.", window.shownText);
            Assert.IsFalse(window.typing);
            Assert.AreEqual(0, window.lineIndex, "the first tap only completes");
            window.Next();
            Assert.AreEqual(1, window.lineIndex);
            Clock.Advance(0.05);
            window.Step(0f);
            Assert.AreEqual("I ", window.shownText, "50 ms per character on an NPC's line");

            window.Begin(5, false);
            Clock.Advance(0.1);
            window.Step(0f);
            Assert.AreEqual("a[ff0000]b", window.shownText, "a tag at once and the character after it");
            Assert.IsFalse(window.typing);
        }

        [Test]
        public void AutoPlayIgnoresTapsAndAdvancesOnItsTimer()
        {
            window.SetTypeSpeed(1, 1.2f, 0.5f);
            Assert.AreEqual(100f, window.msPerChar, 1e-3f, "1.2 s over twelve characters");
            window.Next();
            Assert.AreEqual("H", window.shownText);
            window.Step(0.3f);
            window.Step(0.3f);
            Assert.AreEqual("H", window.shownText);
            window.Step(0.016f);
            Assert.AreEqual("Hello there.", window.shownText, "the timer ran out");
        }

        [Test]
        public void TheBattleWaitsForTheTalkAndRunsAgainAfterIt()
        {
            window.Begin(1, false);
            Assert.IsTrue(registry.talkRunning);
            Assert.AreSame(battle.GetComponent<BattleController>(), window.battleController);
            registry.state.battleRunning = true;
            window.Begin(1, false);
            Assert.IsFalse(registry.state.battleRunning, "paused");
            for (int i = 0; i < 4; i++)
                window.Next();
            Assert.IsFalse(window.IsShown());
            Assert.IsTrue(registry.state.battleRunning, "resumed");
            Assert.IsFalse(registry.talkRunning);

            window.Begin(6, false);
            Assert.IsFalse(registry.state.battleRunning);
            window.Next();
            window.Next();
            Assert.IsTrue(registry.state.battleRunning, "a bad last line ends the talk");

            window.Begin(1, false);
            window.Clear();
            Assert.IsTrue(registry.state.battleRunning, "cleared mid-talk");
            Assert.IsNull(window.playerPanel);

            registry.keepPausedAfterTalk = true;
            window.Begin(2, false);
            window.Next();
            window.Next();
            Assert.IsFalse(registry.state.battleRunning, "the scene keeps it still");
        }

        [Test]
        public void NpcRowsAreReadOnceAndThenCached()
        {
            Assert.AreEqual("npc 1005", window.Npc(1005).GetName());
            TownBench.SetNpcs(new object[] { 1005, "renamed", 1, "", "", "", "", 0, 0 });
            Assert.AreEqual("npc 1005", window.Npc(1005).GetName());
            Assert.AreSame(window.Npc(1005), window.Npc(1005));
            Assert.IsNull(window.Npc(4));
        }
    }
}
