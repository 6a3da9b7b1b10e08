// The guide screen (the sample prefab) on the screen bench over category and entry tables of the
// test: a group's categories as buttons named by their row, a category's cards with stars, note and
// lock, a locked card's tap naming the level, an open card's window action through the window
// stack's allow-list that closes the guide screen, the arena card waiting for the role training, and
// the name steps that skip a missing name after their checks.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Guides;
using GameScripts.Screens;
using GameScripts.Screens.Guides;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class GuideMenuTests
    {
        const string MenuPrefab = "ui/guides/guide menu";
        const string OpenedWindow = "ui/guides/deferred popup";

        ScreenBench bench;
        GuideMenuPanel menu;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            ScreenBench.Hub.selfInfo = new socket_struct.SocketStruct102 { Field3 = 5 };
            GuideNamedTables tables = GuideNamedTables.Instance;
            tables.categoryTable = RewardWidgets.Table(new[] { "id", "group", "category", "label" },
                new object[] { 1, 1, 11, "First" }, new object[] { 2, 2, 12, "Other" }, new object[] { 3, 1, 13, "Third" });
            tables.entryTable = RewardWidgets.Table(new[] { "id", "category", "name", "infoA", "infoB", "note", "icon", "level", "stars", "action" },
                new object[] { 1, 11, "Open", "a", "b", GuideEntryCard.NoteMarker, "blue", 5, 2, "panel:" + OpenedWindow + ",page 2" },
                new object[] { 2, 12, "Elsewhere", "", "", "", "blue", 1, 0, "" },
                new object[] { 3, 11, "Locked", "", "", "note", "blue", 6, 9, "scene:arena" },
                new object[] { 4, 14, "Arena", "", "", "", "blue", 1, 0, "scene:" + GuideEntryCard.PendingSceneName });
            GameScripts.Screens.ActionTargets.Panels.Add(OpenedWindow);
            bench.root.AddComponentOfType<WindowStack>();
            menu = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(MenuPrefab)).GetComponent<GuideMenuPanel>();
        }

        [TearDown]
        public void Close()
        {
            GameScripts.Screens.ActionTargets.Panels.Remove(OpenedWindow);
            GuideNamedTables.Instance.categoryTable = null;
            GuideNamedTables.Instance.entryTable = null;
            ScreenBench.Hub.selfInfo = null;
            ScreenBench.Hub.roleTraining = new GameScripts.GameState.RoleTrainingState();
            bench.Dispose();
        }

        static string[] Children(GameObject grid)
        {
            return Enumerable.Range(0, grid.transform.childCount).Select(i => grid.transform.GetChild(i).GameObjectGetter().name).ToArray();
        }

        [Test]
        public void ItOpensOnTheFirstGroupsFirstCategory()
        {
            UIKitTestSupport.ScriptedInput.Frame();
            CollectionAssert.AreEqual(new[] { "category000", "category002" }, Children(menu.categoryGrid));
            CollectionAssert.AreEqual(new[] { "entry000", "entry002" }, Children(menu.entryGrid));
        }

        [Test]
        public void AGroupListsItsCategoriesWhichShowTheirCards()
        {
            menu.ShowGroupOne();
            CollectionAssert.AreEqual(new[] { "category000", "category002" }, Children(menu.categoryGrid));
            var button = menu.categoryGrid.transform.GetChild(1).GameObjectGetter().GetComponent<UIButtonMessage>();
            Assert.AreEqual(13, button.parameter);
            menu.ShowGroupTwo();
            CollectionAssert.AreEqual(new[] { "category001" }, Children(menu.categoryGrid), "rebuilt whole");

            menu.categoryGrid.transform.GetChild(0).GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
            CollectionAssert.AreEqual(new[] { "entry001" }, Children(menu.entryGrid));
            Assert.IsFalse(menu.entryGrid.ComponentsInChildren<GuideEntryCard>(true).Single().starCaption.activeSelf, "no stars, no caption");
            menu.ShowCategory(11);
            CollectionAssert.AreEqual(new[] { "entry000", "entry002" }, Children(menu.entryGrid));
            Assert.AreEqual(new Vector3(0f, 164f, -2f), menu.entryGrid.transform.LocalPositionGetter());

            GuideEntryCard[] cards = menu.entryGrid.ComponentsInChildren<GuideEntryCard>(true);
            Assert.AreEqual(FixtureTexts.Format(GuideEntryCard.NoteTextId), cards[0].noteLabel.GetText(), "the note marker shows its text");
            Assert.AreEqual(new[] { true, true, false }, cards[0].starObjects.Select(s => s.activeSelf).ToArray());
            Assert.IsTrue(cards[0].starCaption.activeSelf, "the stars under the caption that says what they rate");
            Assert.IsFalse(cards[0].lockObject.activeSelf, "the player is at the level");
            Assert.IsTrue(cards[1].lockObject.activeSelf);
            Assert.AreEqual(new[] { true, true, true }, cards[1].starObjects.Select(s => s.activeSelf).ToArray(), "stars beyond the card's are not shown");
            cards[1].SetLockShown(false);
            Assert.IsTrue(cards[1].lockObject.activeSelf, "a locked card stays locked");
        }

        [Test]
        public void ALockedCardNamesTheLevelAndAnOpenCardOpensItsWindowAndClosesTheGuide()
        {
            menu.ShowCategory(11);
            GuideEntryCard[] cards = menu.entryGrid.ComponentsInChildren<GuideEntryCard>(true);
            var messages = new List<int>();
            ScreenBench.Hub.TextMessage += (id, text, kind) => messages.Add(id);
            FixtureTexts.SetRow(GuideEntryCard.LevelTextId, "Level {0}", 2);
            cards[1].GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
            CollectionAssert.AreEqual(new[] { GuideEntryCard.LevelTextId }, messages);
            Assert.IsTrue(menu != null);

            cards[0].OnTap();
            WindowStack stack = WindowStack.FindOnRoot();
            Assert.AreEqual(1, stack.windows.Count);
            Assert.AreEqual("page 2", stack.panelArgument);
            UIKitTestSupport.ScriptedInput.Frame();
            Assert.IsTrue(menu == null, "the guide screen closes");
        }


        // The arena waits for the role training's flag, which a successful training sets; the last
        // 12701 reply of any kind does not stand in for it. The sample has no arena level, so past
        // the flag the card's action is refused.
        [Test]
        public void TheArenaCardWaitsForTheRoleTrainingAndIsRefusedAfterATrainingForWantOfALevel()
        {
            var messages = new List<int>();
            var loaded = new List<string>();
            System.Action<string> previousLoader = GameScripts.GameState.GameEventHub.levelLoader;
            GameScripts.GameState.GameEventHub.levelLoader = loaded.Add;
            ScreenBench.Hub.modelL = new GameScripts.GameState.ModelL();
            try
            {
                FixtureTexts.SetRow(GuideEntryCard.PendingTextId, "Train first", 2);
                ScreenBench.Hub.TextMessage += (id, text, kind) => messages.Add(id);
                ScreenBench.Hub.modelL.lastReceived = new socket_struct.SocketStruct117 { Field1 = 1 };
                ScreenBench.Hub.roleTraining.Apply(0, 1, 4);
                menu.ShowCategory(14);
                menu.entryGrid.ComponentsInChildren<GuideEntryCard>(true).Single().OnTap();
                CollectionAssert.AreEqual(new[] { GuideEntryCard.PendingTextId }, messages, "no training yet");
                Assert.AreNotEqual(GuideEntryCard.PendingSceneName, ScreenBench.Hub.targetSceneName);
                UIKitTestSupport.ScriptedInput.Frame();
                Assert.IsTrue(menu == null, "the guide screen closes");

                ScreenBench.Hub.roleTraining.Advance();
                ScreenBench.Hub.modelL.lastReceived = new socket_struct.SocketStruct117 { Field1 = 0 };
                menu = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(MenuPrefab)).GetComponent<GuideMenuPanel>();
                menu.ShowCategory(14);
                GuideEntryCard arena = menu.entryGrid.ComponentsInChildren<GuideEntryCard>(true).Single();
                arena.OnTap();
                Assert.AreEqual(1, messages.Count, "trained: no notice");
                Assert.AreNotEqual(GuideEntryCard.PendingSceneName, ScreenBench.Hub.targetSceneName, "a scene without a level is refused");
                Assert.AreEqual(0, loaded.Count);
                UIKitTestSupport.ScriptedInput.Frame();
                Assert.IsFalse(menu == null, "the guide screen stays");

                // The fixed entries lead to the town, where the mall opens on their tab.
                arena.EnterSceneB();
                Assert.AreEqual(new object[] { GameScripts.GameState.GameEventHub.HomeSceneName, 1, GuideEntryCard.SceneTargetB },
                                new object[] { ScreenBench.Hub.targetSceneName, loaded.Count, ScreenBench.Hub.discountSale.pendingTargetName });
            }
            finally
            {
                GameScripts.GameState.GameEventHub.levelLoader = previousLoader;
                ScreenBench.Hub.modelL = null;
            }
        }

        // A name that never appears is checked MaxChecks times, then skipped; a found one is pressed;
        // an empty queue closes the guide.
        [Test]
        public void TheNameStepsSkipANameAfterItsChecksAndCloseTheGuideWhenDone()
        {
            menu.ShowCategory(11);
            GuideEntryCard card = menu.entryGrid.ComponentsInChildren<GuideEntryCard>(true)[0];
            string[] names = GuideEntryCard.NameSteps.Split(',');
            card.StartNameSteps();
            int frame = 0;
            for (int check = 1; check < GuideEntryCard.MaxChecks; check++)
                card.StepNames(frame += GuideEntryCard.StepFrames);
            card.StepNames(frame + 1);
            Assert.AreEqual(names.Length, card.nameQueue.Count, "frames between steps check nothing; still waiting for the first name");
            card.StepNames(frame += GuideEntryCard.StepFrames);
            Assert.AreEqual(names.Length - 1, card.nameQueue.Count, "skipped at the last check");

            var target = new GameObject(names[names.Length - 1]);
            target.AddComponentOfType<UIButtonMessage>();
            try
            {
                while (card.nameQueue.Count > 0 && frame < 1000 * GuideEntryCard.StepFrames)
                    card.StepNames(frame += GuideEntryCard.StepFrames);
                Assert.AreEqual(0, card.nameQueue.Count, "the name present is pressed");
                card.StepNames(frame += GuideEntryCard.StepFrames);
                UIKitTestSupport.ScriptedInput.Frame();
                Assert.IsTrue(menu == null, "an empty queue closes the guide");
            }
            finally { UIKitTools.Destroy(target); }
        }
    }
}
