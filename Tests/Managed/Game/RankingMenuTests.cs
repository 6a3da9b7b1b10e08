// The sample's main interface opens the training, achievement and ranking screens from its left
// column: a finger on each button puts its window on the window stack; and each screen draws (its
// captions' pixels read back through a pixel camera before it, at half size).
using System.Collections.Generic;
using System.IO;
using GameScripts;
using GameScripts.GameData.Rankings;
using GameScripts.Screens.Ranking;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RankingMenuTests
    {
        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        // button under the column -> the window it opens, its prefab
        static readonly string[][] Buttons =
        {
            new[] { "training", "training", "ui/ranking/training" },
            new[] { "achievements", "achievement detail", "ui/ranking/achievement detail" },
            new[] { "achievement summary", "achievement summary", "ui/ranking/achievement summary" },
            new[] { "challenge", "challenge", "ui/ranking/challenge" },
            new[] { "rankings", "board", "ui/ranking/board" },
        };

        ScreenBench bench;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Hub.selfInfo = new SocketStruct102 { Field1 = 5, Field2 = "Me", Field3 = 30 };
            Hub.roleTraining.Apply(0, 2, 12);
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            Hub.selfInfo = null;
            Hub.roleTraining = new RoleTrainingState();
            Hub.rankingRecord.Clear();
            Hub.achievementBook.Clear();
            bench.Dispose();
        }

        [Test]
        public void EachButtonOfTheColumnOpensItsScreen()
        {
            using (var screen = new BenchScreen(480, 320))
            {
                GameObject cameraObject = BenchScreen.AddPixelCamera(bench.dialogRoot, ScreenNames.CameraObject).GameObjectGetter();
                cameraObject.AddComponentOfType<UICamera>();
                cameraObject.transform.LocalPositionSetter(new Vector3(0f, 0f, -500f));
                var stack = bench.root.AddComponentOfType<WindowStack>();
                GameObject main = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(MainInterfaceTests.MainInterfacePrefab));
                ScriptedInput.Frames(2);
                foreach (string[] button in Buttons)
                {
                    ScriptedInput.Tap(main.transform.Find("ranking menu/" + button[0]).GameObjectGetter());
                    Assert.AreEqual(1, stack.windows.Count, button[0]);
                    Assert.AreEqual(button[1], stack.windows[0].name.Replace("(Clone)", ""), button[0]);
                    ScriptedInput.Frame();
                    stack.CloseAll(null);
                    ScriptedInput.Frame();
                }
                CollectionAssert.IsEmpty(screen.errors, "nothing went wrong on the way");
            }
        }

        [Test]
        public void EachScreenDrawsItsCaptions()
        {
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            Hub.achievementBook.BuildAllFromTable();
            RankingRecord record = Hub.rankingRecord;
            record.dateKey = RankingBoard.TodayKey();
            record.keysByType[1] = new List<string> { "level", "power" };
            record.headers["level"] = new List<string> { "Rank", "Name", "Level", "State" };
            record.entries["level"] = new List<RankingEntry>
            {
                new RankingEntry { rank = 4 }, new RankingEntry { rank = 1, name = "Ayla", playerId = 8, value = 40 },
                new RankingEntry { rank = 2, name = "Bren", playerId = 9, value = 38, state = 1 },
            };
            GameObject holder = bench.Child("pictures");
            holder.transform.LocalScaleSetter(new Vector3(0.5f, 0.5f, 1f));
            Camera camera = SurfacePixels.AddPixelCamera(bench.Child("picture camera"));
            foreach (string[] button in Buttons)
            {
                GameObject shown = UIKitTools.AddChild(holder, ScreenResources.LoadPrefab(button[2]));
                ScriptedInput.Frames(2);
                record.RaiseChanged(1);
                ScriptedInput.Frames(2);
                ScreenPictures.Draw(shown, camera);
                ScreenPictures.Write(Path.Combine(Path.GetTempPath(), "ranking-" + button[0].Replace(' ', '-') + ".ppm"));
                Assert.Greater(ScreenPictures.Lit(-110, 110, -70, 70), 20, button[1] + " draws its captions");
                ScreenPictures.RemoveBatches(shown);
                TarnuEngine.Object.DestroyImmediateDefault(shown);
            }
        }
    }
}
