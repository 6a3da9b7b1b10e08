// The stage walk screen on the town bench with a fixture stage table: stage buttons by name, the
// board's lines and labels, the marker of an unplaced step on a short path, buttons without
// progress, auto mode over the marker's arrivals, and the requests and the cost confirmation on
// the bench server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.StageWalk;
using GameScripts.Screens.Notices;
using GameScripts.Screens.StageWalk;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class StageWalkTests
    {
        TownBench bench;
        StageWalkModel model;
        StageWalkBoard board;
        StageWalkScreen screen;

        [SetUp]
        public void Open()
        {
            bench = new TownBench();
            model = TownBench.Hub.stageWalkModel = new StageWalkModel();
            var rows = new List<object[]>();
            for (int i = 0; i < StageWalkModel.StageCount; i++)
                rows.Add(new object[] { 1000 + i, "stage " + i, "portrait " + i, i == 3 ? "0,6,12" : "0,5,10,11,16,21,26,31,36" });
            model.table = RewardWidgets.Table(new[] { "id", "name", "portrait", "path" }, rows.ToArray());
            model.progress[1000] = new[] { 1000, 1, 4 };
            model.progress[1003] = new[] { 1003, 1, 2 };
            for (int i = 0; i < 9; i++)
                model.stepRecords.Add(new StageWalkStep { text = "step " + i });

            GameObject screenObject = bench.Child("stage walk");
            screen = screenObject.AddComponentOfType<StageWalkScreen>();
            screen.goButton = Button(screenObject);
            screen.actionButton = Button(screenObject);
            screen.continueButton = Button(screenObject);
            screen.stateLabel = UIKitTools.AddWidget<UITextWidget>(screenObject);

            GameObject boardObject = UIKitTools.AddChild(screenObject);
            for (int j = 0; j < StageWalkBoard.Rows; j++)
                for (int i = 0; i < StageWalkBoard.Columns; i++)
                {
                    GameObject cell = UIKitTools.AddChild(boardObject);
                    cell.name = "cell" + j + i;
                    cell.transform.LocalPositionSetter(new Vector3(100f * i, -100f * j, 0f));
                }
            board = boardObject.AddComponentOfType<StageWalkBoard>();
            board.screen = screen;
            board.lineObjects = Enumerable.Range(0, 8).Select(k => UIKitTools.AddChild(boardObject)).ToArray();
            board.stepLabels = Enumerable.Range(0, 9).Select(k => UIKitTools.AddWidget<UITextWidget>(boardObject)).ToArray();
            board.markerWidget = UIKitTools.AddWidget<UITextureWidget>(boardObject);
            screen.boardObject = boardObject;
            ScriptedInput.Frame();
        }

        [TearDown]
        public void Close()
        {
            TownBench.Hub.stageWalkModel = new StageWalkModel();
            bench.Dispose();
        }

        static UIStateButton Button(GameObject parent)
        {
            GameObject holder = UIKitTools.AddChild(parent);
            UIKitTools.AddWidget<UITextWidget>(holder);
            return RewardWidgets.Button(holder);
        }

        static GameObject Named(string name)
        {
            var button = new GameObject(name);
            return button;
        }

        [Test]
        public void StageButtonsSelectTheirStageAndAnUnknownNameStage1000()
        {
            foreach (int i in new[] { 3, 6, 0 })
            {
                GameObject button = Named(StageWalkBoard.StageButtonNames[i]);
                board.OnStageButton(button);
                Object.DestroyImmediateDefault(button);
                Assert.AreEqual(1000 + i, model.currentStageId);
            }
            GameObject other = Named("elsewhere");
            board.OnStageButton(other);
            Object.DestroyImmediateDefault(other);
            Assert.AreEqual(1000, model.currentStageId);
            Assert.AreEqual(4, model.currentStep, "the last step reached");
            Assert.AreEqual(9, board.path.Count);
        }

        [Test]
        public void TheBoardDrawsLinesAndPlacesTheLabelsBesideTheCells()
        {
            board.Refresh(1000);
            Assert.IsTrue(board.cells[5].activeSelf);
            Assert.IsFalse(board.cells[1].activeSelf, "off the path");
            Transform line = board.lineObjects[2].transform;
            // Cells 10 (0, -200) to 11 (100, -200): a line of 100 at (50, -200) turned by atan2(0, -100).
            Assert.AreEqual(100f, line.LocalScaleGetter().x, 1e-3f);
            Assert.AreEqual(new Vector3(50f, -200f, 0f), line.LocalPositionGetter());
            Assert.AreEqual(180f, line.LocalEulerAnglesGetter().z, 1e-3f);
            Transform down = board.lineObjects[0].transform;
            Assert.AreEqual(new Vector3(0f, -50f, 0f), down.LocalPositionGetter());
            Assert.AreEqual(90f, down.LocalEulerAnglesGetter().z, 1e-3f, "cell 0 above cell 5");

            Assert.IsFalse(board.stepLabels[0].GameObjectGetter().activeSelf, "the first label hidden");
            Assert.AreEqual(new Vector3(60f, -100f, 0f), ScreenBench.LocalPosition(board.stepLabels[1].GameObjectGetter()), "column 0: +60");
            Assert.AreEqual(new Vector3(40f, -200f, 0f), ScreenBench.LocalPosition(board.stepLabels[3].GameObjectGetter()), "column 1: -60");
            Assert.AreEqual("step 3", board.stepLabels[3].GetText());

            model.stepStates.AddRange(new[] { 1, 1, 0 });
            board.stepLabels[2].SetColor(new Color(0f, 0f, 0f, 0.5f));
            board.ColourSteps();
            Assert.AreEqual(new Color(1f, 1f, 1f, 1f), board.stepLabels[1].GetColor());
            Assert.AreEqual(new Color(0.705882f, 0.588235f, 0.058824f, 0.5f), board.stepLabels[2].GetColor());
        }

        [Test]
        public void AnUnplacedMarkerOnAShortPathGoesToItsLastCell()
        {
            model.currentStepIndex = StageWalkModel.NotPlaced;
            board.Refresh(1003);
            Assert.AreEqual(3, board.path.Count);
            ScriptedInput.Frames(15);
            Assert.AreEqual(ScreenBench.LocalPosition(board.cells[12]), ScreenBench.LocalPosition(board.markerWidget.GameObjectGetter()));
        }

        [Test]
        public void WithoutProgressNeitherGoNorContinueTakesTaps()
        {
            board.Refresh(1005);
            Assert.IsFalse(screen.goButton.isEnabled);
            Assert.IsFalse(screen.continueButton.isEnabled);
            Assert.IsFalse(model.canContinue);
            board.Refresh(1003);
            Assert.IsTrue(screen.goButton.isEnabled);
            Assert.IsTrue(model.canContinue);
            Assert.IsTrue(screen.continueButton.GameObjectGetter().activeSelf);
            Assert.IsFalse(screen.goButton.GameObjectGetter().activeSelf);
        }

        [Test]
        public void AutoModeAsksAtEachArrivalUntilItIsSwitchedOffAndTheRequestsGoOut()
        {
            model.currentStepIndex = 2;
            TownBench.Hub.walkActionCount = 1;
            using (BenchServer server = bench.quests.items.bench.StartServer())
            {
                server.Connect();
                screen.OnShow();
                Assert.IsTrue(model.requested);
                screen.OnShow();
                Assert.AreEqual(1, server.WaitFor(11701, 1).Count, "asked once");

                screen.ToggleAuto();
                Assert.IsTrue(model.autoMode);
                Assert.IsFalse(screen.actionButton.isEnabled);
                board.OnMarkerArrived();
                board.OnMarkerArrived();
                Assert.AreEqual(3, server.WaitFor(11702, 3).Count, "the start and one per arrival");
                screen.ToggleAuto();
                board.OnMarkerArrived();
                Assert.IsTrue(screen.continueButton.isEnabled, "off: the buttons return");
                Assert.AreEqual(new[] { "2", "2", "2" }, server.WaitFor(11702, 4).Select(r => r.Field(1)).ToArray(), "no fourth");

                screen.OnAction();
                Assert.AreEqual("4", server.WaitFor(11703, 1).Single().Field(1), "the step that the second show selected");
                Assert.IsFalse(screen.actionButton.isEnabled);

                ItemBench.SetText(StageWalkScreen.BuyText, "T9450|{0}", 0);
                screen.OnBuyClicked();
                ToastPopup confirm = screen.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual("T9450|150", confirm.GetText(), "text 9450 with the cost");
                Assert.AreEqual(0, server.WaitFor(11706, 0).Count, "not before the confirmation");
                confirm.secondCallback();
                Assert.AreEqual(1, server.WaitFor(11706, 1).Count);
            }
        }
    }
}
