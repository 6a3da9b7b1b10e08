// The draw board and its entrance on the screen bench: draws confirmed with their price and one at
// a time (the requests on the wire), the pick and burst effects before the reveal half a second
// later, the summary lines, out-of-board slot numbers, the pad literal, and the entrance's two
// layouts, info text and kind choice.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Screens.Draw;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DrawBoardTests
    {
        static GameEventHub Hub { get { return UpgradeBench.Hub; } }

        static DrawBoardPanel Board(UpgradeBench bench, int slotCount)
        {
            GameObject root = bench.Child("draw board");
            var board = root.AddComponentOfType<DrawBoardPanel>();
            board.burstObject = UIKitTools.AddChild(root);
            board.burstEffect = UpgradeBench.Image(root).GameObjectGetter();
            board.burstEffect.AddComponentOfType<DrawBurstEffect>().finished = true;
            board.burstEffect.SetActive(false);
            for (int n = 1; n <= slotCount; n++)
            {
                GameObject o = UIKitTools.AddChild(root);
                o.transform.LocalPositionSetter(new Vector3(n * 100f, 0f, 0f));
                var slot = o.AddComponentOfType<DrawBoardSlot>();
                slot.slotNumber = n;
                slot.board = board;
                slot.backFace = UIKitTools.AddChild(o);
                slot.drawnMark = UIKitTools.AddChild(o);
                slot.highlight = UIKitTools.AddChild(root);
                board.slots.Add(slot);
            }
            Hub.drawBoardManager.SetCurrentKind(2);
            DrawKindInfo info = Hub.drawBoardManager.Info(2);
            info.singlePrice = 20;
            info.allPrice = 90;
            info.paidInDiamonds = true;
            return board;
        }

        static ToastPopup Offer(UpgradeBench bench) { return bench.bench.root.SearchComponentInChildren<ToastPopup>(); }

        static string Confirmation(string price, int currencyTextId) { return "Draw for " + price + " " + UpgradeBench.T(currencyTextId) + "?"; }

        // Presses the offer's button (the second confirms) and takes the offer away.
        static void Answer(UpgradeBench bench, bool confirm)
        {
            ToastPopup offer = Offer(bench);
            if (confirm)
                offer.OnSecondButton();
            else
                offer.OnFirstButton();
            Object.DestroyImmediateDefault(offer.GameObjectGetter());
        }

        static StructEggItemCount Result(int slot, int itemType, int count, int multiplier)
        {
            return new StructEggItemCount { Field1 = slot, Field2 = itemType, Field3 = count, Field4 = multiplier };
        }

        [Test]
        public void ADrawIsConfirmedWithItsPriceAndASecondTapWhileBusySendsNothing()
        {
            using (var bench = new UpgradeBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                DrawBoardPanel board = Board(bench, 3);
                ScriptedInput.Frame();
                board.slots[0].RequestDraw();
                Assert.AreEqual(Confirmation("20", DrawBoardPanel.DiamondsTextId), Offer(bench).GetText());
                board.slots[1].RequestDraw();
                board.DrawAll();
                Assert.AreEqual(1, bench.bench.root.ComponentsInChildren<ToastPopup>().Length, "one question at a time");
                Answer(bench, true);
                BenchRequest draw = server.WaitFor(12501, 1)[0];
                Assert.AreEqual("2", draw.Field(1), "the current kind");
                Assert.AreEqual("1", draw.Field(2), "slot number 1");
                Assert.IsTrue(server.Pump(() => board.results != null), "the server's result");
                board.slots[1].RequestDraw();
                board.DrawAll();
                server.Pump(() => false, 200);
                Assert.AreEqual(1, server.Requests().FindAll(r => r.id == 12501).Count, "busy until the result is shown");
                GameEventHub.RaiseEggItemCountsReceived(new List<StructEggItemCount>(), 1);
                Assert.IsFalse(board.busy, "an empty result clears it");
                board.DrawAll();
                Assert.AreEqual(Confirmation("90", DrawBoardPanel.DiamondsTextId), Offer(bench).GetText());
                Answer(bench, false);
                Assert.IsFalse(board.busy, "a declined draw");
                foreach (DrawBoardSlot slot in board.slots)
                    slot.revealed = true;
                board.DrawAll();
                Assert.AreEqual("2", server.WaitFor(12502, 1)[0].Field(1), "every slot drawn: the kind's request");
            }
        }

        [Test]
        public void OneResultPlaysThePickSeveralTheBurstAndNothingIsRevealedBeforeHalfASecond()
        {
            using (var bench = new UpgradeBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                DrawBoardPanel board = Board(bench, 3);
                board.slots[1].RequestDraw();
                Answer(bench, true);
                Assert.IsTrue(server.Pump(() => board.results != null), "the server's result for slot 2");
                Assert.AreEqual(new Vector3(200f, 50f, 0f), ScreenBench.LocalPosition(board.slots[1].highlight), "the pick over slot 2");
                Assert.IsTrue(board.burstEffect.activeSelf);
                var burst = board.burstEffect.GetComponent<DrawBurstEffect>();
                Assert.IsFalse(burst.finished);
                // The sparkle swells and fades for its 0.4 s, then hides itself at its rest size.
                Vector3 rest = board.burstEffect.transform.LocalScaleGetter();
                burst.Tick(0.2f);
                Assert.AreEqual(rest * 2f, board.burstEffect.transform.LocalScaleGetter(), "half its swell");
                Assert.AreEqual(0.5f, board.burstEffect.GetComponent<UIWidget>().GetColor().a, 1e-6f, "half faded");
                burst.Tick(0.2f);
                Assert.IsTrue(burst.finished);
                Assert.IsFalse(board.burstEffect.activeSelf);
                Assert.AreEqual(rest, board.burstEffect.transform.LocalScaleGetter());
                board.Tick(0.3f);
                board.Tick(0.2f);
                Assert.IsFalse(board.slots[1].revealed, "0.5 s is not yet past");
                Assert.IsTrue(board.busy);
                board.Tick(0.01f);
                Assert.IsTrue(board.slots[1].revealed);
                Assert.IsFalse(board.busy);
                CollectionAssert.AreEqual(new[] { 1 }, Hub.drawBoardManager.GetRevealedOfCurrentKind(), "recorded as index 1");
                Assert.IsFalse(board.slots[1].backFace.activeSelf);
                Assert.AreEqual(1, board.badges.Count, "multiplier 3");
                Assert.IsNotNull(board.countBadge, "counter 2");
                Assert.AreEqual(2, Hub.drawBoardManager.GetKindCounter());
                // At the end of its tween, the badge still spells its multiplier at a size a player sees.
                GameObject badge = board.badges[0];
                var shrink = badge.GetComponent<UIScaleTransition>();
                shrink.SetValue(shrink.toValue);
                UIImageWidget digit = System.Array.Find(badge.ComponentsInChildren<UIImageWidget>(), w => w.GameObjectGetter().name == DrawBoardPanel.DigitChildName);
                Assert.IsNotNull(digit, "the badge's digit");
                Assert.AreEqual("digit 3", digit.GetSpriteName());
                Assert.That(digit.TransformGetter().LossyScaleGetter().x / board.TransformGetter().LossyScaleGetter().x, Is.AtLeast(8f), "the digit's width on the board");

                board.burstObject.transform.LocalPositionSetter(Vector3.Zero);
                GameEventHub.RaiseEggItemCountsReceived(new List<StructEggItemCount> { Result(1, 1001, 2, 1), Result(7, 1001, 1, 1) }, 1);
                Assert.AreEqual(new Vector3(0f, 50f, -30f), ScreenBench.LocalPosition(board.burstObject));
                Assert.AreEqual(new Vector3(2f, 2f, 1f), board.burstObject.transform.LocalScaleGetter());
                Assert.AreEqual(Vector3.Zero, board.slots[1].highlight.transform.LocalScaleGetter(), "several cards drawn: none is framed as drawn last");
                Assert.IsFalse(board.slots[0].revealed);
                board.Tick(0.6f);
                Assert.IsTrue(board.slots[0].revealed);
                Assert.IsNull(board.countBadge, "a counter of 1 leaves no badge");
                Assert.IsTrue(bench.bench.HubLogged.Exists(line => line.Contains("slot number 7 outside 1-3")), "an unknown slot is said so");
                Assert.IsFalse(board.AllRevealed());
                board.slots[0].PlayPickEffect();
                board.ResetBoard();
                Assert.AreEqual(Vector3.Zero, board.slots[0].highlight.transform.LocalScaleGetter(), "face down again, no card is framed as drawn last");
            }
        }

        [Test]
        public void RewardLinesNameTheResourceAndItsMultiplier()
        {
            using (new UpgradeBench())
            {
                Assert.AreEqual(UpgradeBench.T(3004) + " x40 x3" + DrawBoardPanel.LineEnd, DrawBoardPanel.FormatRewardLine(1502, 40, 3));
                Assert.AreEqual(UpgradeBench.T(43) + " x5" + DrawBoardPanel.LineEnd, DrawBoardPanel.FormatRewardLine(1509, 5, 1));
                foreach (int type in new[] { 1504, 1505, 1506, 1507, 1510 })
                    Assert.AreEqual(DrawBoardPanel.LineEnd, DrawBoardPanel.FormatRewardLine(type, 5, 3), "type " + type);
            }
        }

        // The sample's draw table: the copper cards are paid in gold, the gold cards in diamonds; the
        // prices and a draw's confirmation say so.
        [TestCase(1, "100", DrawBoardPanel.GoldTextId)]
        [TestCase(3, "10", DrawBoardPanel.DiamondsTextId)]
        public void ThePricesNameTheKindsCurrency(int kind, string single, int currencyTextId)
        {
            using (var bench = new UpgradeBench())
            {
                DrawBoardPanel board = Board(bench, 1);
                board.singlePriceText = UpgradeBench.Text(board.GameObjectGetter());
                board.priceUnitText = UpgradeBench.Text(board.GameObjectGetter());
                Hub.drawBoardManager.SetCurrentKind(kind);
                Hub.drawBoardManager.StoreDrawInfoOfCurrentKind();
                board.RefreshKind();
                board.slots[0].RequestDraw();
                Assert.AreEqual(new[] { single, string.Format(DrawBoardPanel.PriceUnitFormat, UpgradeBench.T(currencyTextId)), Confirmation(single, currencyTextId) },
                                new[] { board.singlePriceText.GetText(), board.priceUnitText.GetText(), Offer(bench).GetText() });
            }
        }

        [TestCase(7, 3, "007")]
        [TestCase(1234, 3, "1234")]
        [TestCase(12, 2, "12")]
        public void PadNumberFillsToTheWidthWithThePadLiteral(int value, int width, string padded)
        {
            Assert.AreEqual(padded, DrawBoardPanel.PadNumber(value, width));
        }

        static DrawEntrancePanel Entrance(UpgradeBench bench)
        {
            GameObject root = bench.Child("draw entrance");
            root.SetActive(false);
            var entrance = root.AddComponentOfType<DrawEntrancePanel>();
            entrance.frameA = UIKitTools.AddChild(root).transform;
            entrance.frameB = UIKitTools.AddChild(root).transform;
            entrance.buttonRow = UIKitTools.AddChild(root);
            entrance.sideObject = UIKitTools.AddChild(root);
            entrance.decorations = new[] { UIKitTools.AddChild(root), UIKitTools.AddChild(root), UIKitTools.AddChild(root), UIKitTools.AddChild(root) };
            entrance.infoText = UpgradeBench.Text(root);
            entrance.infoText.SetText("before");
            return entrance;
        }

        [Test]
        public void TheEntranceIsNarrowOrWideByTheTimedEventAndShowsItsInfoText()
        {
            foreach (bool wide in new[] { false, true })
            {
                using (var bench = new UpgradeBench())
                using (BenchServer server = bench.bench.StartServer())
                {
                    server.Connect();
                    Hub.serverTimedRecord.active = wide;
                    DrawEntrancePanel entrance = Entrance(bench);
                    entrance.GameObjectGetter().SetActive(true);
                    // Both layouts' frames are kept within the interface's 480 units of width.
                    Assert.AreEqual(new Vector3(474f, 279f, 1f), entrance.frameA.TransformGetter().LocalScaleGetter());
                    Assert.AreEqual(new Vector3(470f, 275f, 1f), entrance.frameB.TransformGetter().LocalScaleGetter());
                    Assert.AreEqual(wide ? new Vector3(355f, 210f, 0f) : new Vector3(273f, 210f, 0f), ScreenBench.LocalPosition(entrance.buttonRow));
                    Assert.AreEqual(wide, entrance.decorations[3].activeSelf);
                    entrance.sideObject.transform.LocalPositionSetter(new Vector3(5f, 5f, 5f));
                    Assert.IsTrue(server.Pump(() => entrance.infoText.GetText() != "before"), "the server's entrance information");
                    Assert.AreEqual("Two for one", entrance.infoText.GetText(), "the last info pair wins");
                    Assert.AreEqual(wide ? new Vector3(-88f, 0f, 0f) : Vector3.Zero, ScreenBench.LocalPosition(entrance.sideObject), "laid out again");
                    GameEventHub.RaiseStringKeyValueListReceived(new List<StructStringKeyValue> { new StructStringKeyValue { Field1 = "other", Field2 = "no" } });
                    Assert.AreEqual("Two for one", entrance.infoText.GetText(), "no info key");
                    Hub.serverTimedRecord.active = false;
                }
            }
        }

        [Test]
        public void ChoosingAKindTwiceSendsTwoRequestsAndTheArrivalOpensTheBoardOfTheLastKind()
        {
            using (var bench = new UpgradeBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                WindowStack stack = bench.bench.root.AddComponentOfType<WindowStack>();
                DrawEntrancePanel entrance = Entrance(bench);
                entrance.GameObjectGetter().SetActive(true);
                entrance.ChooseKind3();
                entrance.ChooseKind1();
                List<BenchRequest> sent = server.WaitFor(12504, 2);
                Assert.AreEqual(new[] { "3", "1" }, new[] { sent[0].Field(1), sent[1].Field(1) });
                Assert.AreEqual(1, Hub.drawBoardManager.CurrentKind, "the last chosen");
                Assert.IsTrue(server.Pump(() => stack.windows.Count > 0), "the draw information's arrival");
                Assert.IsNotNull(stack.windows[0].GetComponent<DrawBoardPanel>());
                // Kind 1's prices and pool from the draw table.
                Assert.AreEqual(100, Hub.drawBoardManager.GetPrice(DrawBoardManager.SinglePrice));
                Assert.AreEqual(500, Hub.drawBoardManager.GetPrice(DrawBoardManager.AllPrice));
                CollectionAssert.AreEqual(new[] { 5001, 5002, 6001, 2001, 3001, 8003 }, Hub.drawBoardManager.GetPoolItems());
                stack.CloseAll(null);
            }
        }
    }
}
