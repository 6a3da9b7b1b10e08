// The sample's upgrade page, growth board and draw screens on the screen bench, opened from the main
// interface's buttons (the draw board from the entrance, through the scene change it asks for), each
// drawn offscreen and read back.
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Draw;
using GameScripts.Screens.Growth;
using GameScripts.Screens.Upgrades;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class GrowthSampleScreensTests
    {
        UpgradeBench bench;
        BenchScreen screen;
        WindowStack stack;
        GameObject main;

        const float PictureHalfWidth = 240f;

        static GameEventHub Hub { get { return UpgradeBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new UpgradeBench();
            screen = new BenchScreen(480, 320);
            GameObject cameraObject = BenchScreen.AddPixelCamera(bench.bench.dialogRoot, ScreenNames.CameraObject).GameObjectGetter();
            cameraObject.AddComponentOfType<UICamera>();
            cameraObject.transform.LocalPositionSetter(new Vector3(0f, 0f, -500f));
            stack = bench.bench.root.AddComponentOfType<WindowStack>();
            main = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab(MainInterfaceTests.MainInterfacePrefab));
            ScriptedInput.Frames(2);
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            screen.Dispose();
            bench.Dispose();
        }

        GameObject Open(string button)
        {
            ScriptedInput.Tap(main.transform.Find("growth menu/" + button).GameObjectGetter());
            Assert.AreEqual(1, stack.windows.Count, button);
            GameObject window = stack.windows[0];
            ScriptedInput.Frames(2);
            return window;
        }

        // The window drawn offscreen on the 256-pixel surface, the whole 480-wide screen in view, its
        // picture kept in the temporary folder; the skin's blue face at a screen point (x, y from the
        // centre).
        void AssertBlueDrawn(GameObject window, string name, int x, int y, string what)
        {
            CollectionAssert.IsEmpty(screen.errors, "nothing went wrong on the way");
            main.SetActiveRecursively(false);
            using (new BenchScreen(256, 256))
            {
                Camera camera = SurfacePixels.AddPixelCamera(bench.Child("picture camera"));
                camera.orthographicSize = PictureHalfWidth;
                camera.TransformGetter().PositionSetter(new Vector3(0f, 0f, -1000f));
                ScreenPictures.Draw(window, camera);
                ScreenPictures.Write(Path.Combine(Path.GetTempPath(), name + ".ppm"));
                float scale = 128f / PictureHalfWidth;
                byte[] pixel = SurfacePixels.Read(128 + (int)(x * scale), 128 + (int)(y * scale));
                Assert.That(pixel[2], Is.GreaterThan(150), what + ": blue");
                Assert.That(pixel[0], Is.LessThan(100), what + ": not red");
                ScreenPictures.RemoveBatches(window);
            }
        }

        [Test]
        public void TheUpgradePageOpensOnItsTreeWithTheFirstEntryInTheDetail()
        {
            Hub.upgradeEntryManager.Put(UpgradeBench.Entry(1, 1, 2, true));
            Hub.upgradeEntryManager.Put(UpgradeBench.Entry(2, 2, 0, false));
            GameObject page = Open("upgrades");
            Assert.AreEqual("upgrade page", page.name.Replace("(Clone)", ""));
            var tabs = page.GetComponent<ThreeTabPanel>();
            Assert.AreEqual(ThreeTabPanel.Tab2, tabs.currentTab, "the gates show the third tab last");
            ScriptedInput.Tap(page.transform.Find("tree tab").GameObjectGetter());
            Assert.AreEqual(ThreeTabPanel.Tab0, tabs.currentTab);
            var detail = page.transform.Find("detail").GameObjectGetter().GetComponent<UpgradeDetailPanel>();
            Assert.AreEqual(1, detail.entry.GetId(), "the tree selected its first node");
            Assert.AreEqual("icon 1", page.transform.Find("tree page/root/icon").GameObjectGetter().GetComponent<UIImageWidget>().GetSpriteName());
            ScriptedInput.Tap(page.transform.Find("list tab").GameObjectGetter());
            Assert.IsTrue(page.transform.Find("list page").GameObjectGetter().activeSelf);
            ScriptedInput.Tap(page.transform.Find("list page/item 2").GameObjectGetter());
            Assert.AreEqual(2, detail.entry.GetId(), "a finger on a slot shows its entry");
            AssertBlueDrawn(page, "upgrade-page", 0, -120, "the page's frame");
        }

        [Test]
        public void TheGrowthBoardAsksForItsStateAndShowsTheNineSlots()
        {
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                GameObject board = Open("growth");
                Assert.AreEqual("1", server.WaitFor(11007, 1)[0].Field(1), "the board's state asked for");
                GrowthBoardRecord record = Hub.growthRecord;
                record.stockCounts[0] = 2;
                for (int i = 0; i < 9; i++)
                    record.slots.Add(new GrowthSlotRecord { status = GrowthSlotRecord.Idle, level = i < 3 ? 1 : 0 });
                Hub.RaiseGrowthBoardState();
                var script = board.GetComponent<GrowthBoard>();
                Assert.AreEqual(new[] { 1, 1, 1, -2, 0 }, System.Array.ConvertAll(script.slots, s => s.state).Take(5).ToArray());
                ScriptedInput.Tap(board.transform.Find("slots/slot 0").GameObjectGetter());
                GameObject choice = board.transform.Find("popups").GetChild(0).GameObjectGetter();
                Assert.AreEqual(new[] { UpgradeBench.T(9182), UpgradeBench.T(9183), UpgradeBench.T(9113) },
                                new[] { 1, 2, 3 }.Select(k => choice.transform.Find("kind " + k + "/caption").GameObjectGetter().GetComponent<UITextWidget>().GetText()).ToArray(),
                                "each launcher named as its kind's panel is titled");
                ScriptedInput.Tap(choice.transform.Find("kind 1").GameObjectGetter());
                var panel = board.SearchComponentInChildren<GrowthKindPanel>();
                Assert.IsNotNull(panel, "the kind panel opened for the idle slot");
                Assert.AreEqual(UpgradeBench.T(9182), panel.titleText.GetText(), "the panel titled with the kind's name");
                ScriptedInput.Tap(panel.TransformGetter().Find("buttons/place").GameObjectGetter());
                BenchRequest place = server.WaitFor(10204, 1)[0];
                Assert.AreEqual(new[] { "1", null }, new[] { place.Field(1), place.Field(2) }, "kind 1 into slot 0");
                AssertBlueDrawn(board, "growth-board", 0, -120, "the board's frame");
            }
        }

        [Test]
        public void TheEntranceLeadsToTheBoardOfTheChosenKind()
        {
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                GameObject entrance = Open("draw");
                server.WaitFor(12503, 1);
                ScriptedInput.Tap(entrance.transform.Find("kinds/row/kind 2").GameObjectGetter());
                Assert.AreEqual("2", server.WaitFor(12504, 1)[0].Field(1));
                // The arrival opens the board of the chosen kind in the entrance's place.
                Assert.IsTrue(server.Pump(() => stack.windows.Count == 1 && stack.windows[0].GetComponent<DrawBoardPanel>() != null),
                              "the draw information's arrival");
                GameObject board = stack.windows[0];
                ScriptedInput.Frames(2);
                var panel = board.GetComponent<DrawBoardPanel>();
                Assert.AreEqual("300", panel.singlePriceText.GetText());
                Assert.AreEqual("1500", panel.allPriceText.GetText());
                Assert.AreEqual(6, board.transform.Find("pool").childCount, "the pool's six items");
                Assert.AreEqual("pool slot 001", board.transform.Find("pool").GetChild(1).GameObjectGetter().name);
                ScriptedInput.Tap(board.transform.Find("cards/card 2").GameObjectGetter());
                bench.bench.root.SearchComponentInChildren<GameScripts.Screens.Notices.ToastPopup>().OnSecondButton();
                BenchRequest draw = server.WaitFor(12501, 1)[0];
                Assert.AreEqual(new[] { "2", "2" }, new[] { draw.Field(1), draw.Field(2) }, "kind 2, card 2");
                Assert.IsTrue(server.Pump(() => panel.results != null), "the server's result");
                // The result shows after its delay; the frames also take what the server sends meanwhile.
                Assert.IsTrue(server.Pump(() => { ScriptedInput.Frame(); return panel.slots[1].revealed; }), "card 2 turned");
                Assert.IsTrue(panel.slots[1].icon.activeSelf, "with its item");
                AssertBlueDrawn(board, "draw-board", 0, -120, "the board's frame");
            }
        }
    }
}
