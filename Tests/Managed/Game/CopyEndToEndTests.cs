// The first road into a battle on the running engine: the chapter map built from the sample's
// prefabs, a finger on a copy's node opens its entry dialog, a finger on its enter button enters
// the copy, straight into the battle scene or through request 10601; the dialog's sweep button opens
// the sweep panel in its place.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Copies;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class CopyEndToEndTests
    {
        CopyBench copies;
        BenchScreen screen;

        static GameEventHub Hub { get { return CopyBench.Hub; } }

        [SetUp]
        public void Open()
        {
            copies = new CopyBench();
            screen = new BenchScreen();
            GameObject cameraObject = BenchScreen.AddPixelCamera(copies.bench.dialogRoot, "interface camera").GameObjectGetter();
            cameraObject.AddComponentOfType<UICamera>();
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            screen.Dispose();
            copies.Dispose();
        }

        // Chapter 1's map in front of the camera, its first node at the screen's centre.
        CopyChapterMap Map()
        {
            GameObject holder = copies.Child("copy map");
            holder.SetActiveRecursively(false);
            holder.transform.LocalPositionSetter(new Vector3(0f, 0f, 100f));
            var map = holder.AddComponentOfType<CopyChapterMap>();
            map.chapterId = 1;
            map.nodeContainer = UIKitTools.AddChild(UIKitTools.AddChild(holder));
            map.nodeContainer.transform.LocalPositionSetter(new Vector3(295.5f, 0f, 0f));
            holder.SetActiveRecursively(true);
            ScriptedInput.Frames(2);
            return map;
        }

        CopyEntryDialog TapNode(CopyChapterMap map, int copyId)
        {
            ScriptedInput.Tap(map.FindNode(copyId).GameObjectGetter());
            return map.GameObjectGetter().ComponentsInChildren<CopyEntryDialog>(true).Single();
        }

        static GameObject Part(CopyEntryDialog dialog, string name)
        {
            return dialog.ComponentsInChildren<Transform>(true).Select(t => t.GameObjectGetter()).First(g => g.name == name);
        }

        [Test]
        public void ATapOnANodeAndOnEnterLoadsTheBattleScene()
        {
            CopyBench.Pass(1, 1002, 2, 1003, 1);
            Hub.enterCopiesDirectly = true;
            CopyChapterMap map = Map();
            CopyEntryDialog dialog = TapNode(map, 1002);
            Assert.AreEqual(1002, dialog.copyId);
            Assert.AreEqual("copy 1002", dialog.nameLabel.GetText());
            ScriptedInput.Tap(Part(dialog, "enter button"));
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, copies.loadedScenes.ToArray());
            Assert.AreEqual("Battle", Hub.targetSceneName);
            Assert.AreEqual(CopyEntryDialog.BattleScene, Hub.GetCurrentScene());
            Assert.AreEqual(1002, GameEventHub.selectedCopyId);
            ScriptedInput.Frame();
            Assert.IsEmpty(screen.errors, string.Join(" | ", screen.errors.ToArray()));
        }

        [Test]
        public void WithoutDirectEntryTheTapRequestsTheCopy()
        {
            CopyBench.Pass(1, 1002, 2);
            CopyChapterMap map = Map();
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                CopyEntryDialog dialog = TapNode(map, 1002);
                ScriptedInput.Tap(Part(dialog, "enter button"));
                Assert.AreEqual("1002", server.WaitFor(10601, 1)[0].Field(1));
            }
            Assert.IsEmpty(copies.loadedScenes);
        }

        [Test]
        public void TheSweepButtonOfAClearedCopyOpensTheSweepPanelInTheDialogsPlace()
        {
            CopyBench.Pass(1, 1002, 2);
            CopyChapterMap map = Map();
            CopyEntryDialog dialog = TapNode(map, 1002);
            Assert.IsTrue(dialog.sweepButton.GetComponent<Collider>().enabled, "a cleared copy can be swept");
            ScriptedInput.Tap(dialog.sweepButton);
            ScriptedInput.Frame();
            CopySweepPanel panel = map.GameObjectGetter().ComponentsInChildren<CopySweepPanel>(true).Single();
            Assert.AreEqual(1002, panel.copyId);
            Assert.IsEmpty(map.GameObjectGetter().ComponentsInChildren<CopyEntryDialog>(true), "the dialog is gone");
            Assert.AreEqual(-50f, panel.TransformGetter().LocalPositionGetter().z);
            Assert.AreEqual(new[] { "Gold x500", "Gem x2" }, panel.rowContainer.ComponentsInChildren<UITextWidget>(true).Select(t => t.GetText()).ToArray());
            Assert.AreEqual(0, panel.sweepOption, "the first option is chosen at start");
            Assert.AreEqual(FixtureTexts.Format(CopySweepPanel.IdleText), panel.statusLabel.GetText());
        }
    }
}
