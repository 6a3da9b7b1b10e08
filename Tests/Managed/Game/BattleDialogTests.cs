// The battle's dialogs on the bench: the countdown offer's digits, its time-out that declines once
// and its texts, the message dialog, and the leave button that asks, shows the waiting mask and
// leaves the battle for the room's scene.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.BattleViews;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class BattleDialogTests
    {
        ScreenBench bench;
        readonly List<bool> answers = new List<bool>();

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            answers.Clear();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        BattleCountdownDialog Countdown()
        {
            var dialog = bench.Child("countdown").AddComponentOfType<BattleCountdownDialog>();
            dialog.digitImage = bench.Child("digit").AddComponentOfType<UIImageWidget>();
            dialog.textLabel = bench.Child("text").AddComponentOfType<UITextWidget>();
            dialog.titleLabel = bench.Child("title").AddComponentOfType<UITextWidget>();
            dialog.hintLabel = bench.Child("hint").AddComponentOfType<UITextWidget>();
            dialog.costLabel = bench.Child("cost").AddComponentOfType<UITextWidget>();
            dialog.detailLabel = bench.Child("detail").AddComponentOfType<UITextWidget>();
            dialog.countdownLabel = bench.Child("seconds left").AddComponentOfType<UITextWidget>();
            dialog.digitSprites = new List<string> { "d0", "d1", "d2", "d3", "d4" };
            return dialog;
        }

        [Test]
        public void FiveSecondsChangeTheDigitEachSecondAndDeclineOnceInTheFirstFrameAfter()
        {
            BattleCountdownDialog dialog = Countdown();
            GameObject layer = bench.Child(BattleCountdownDialog.ClosedObjectName);
            dialog.Show(1, 0, 2, 40, 5f, 0, answers.Add);
            Assert.AreEqual(FixtureTexts.Text(BattleCountdownDialog.CountdownText, 5), dialog.countdownLabel.GetText());
            for (int second = 1; second <= 4; ++second)
            {
                dialog.Step(0.5f);
                dialog.Step(0.5f);
                Assert.AreEqual("d" + second, dialog.digitImage.GetSpriteName(), "second " + second);
                Assert.AreEqual(FixtureTexts.Text(BattleCountdownDialog.CountdownText, 5 - second), dialog.countdownLabel.GetText());
            }
            dialog.Step(1f);
            Assert.AreEqual(0, answers.Count, "not at exactly 5 s");
            dialog.Step(0.016f);
            Assert.AreEqual(new[] { false }, answers.ToArray());
            dialog.Step(0.5f);
            dialog.Confirm();
            Assert.AreEqual(new[] { false }, answers.ToArray(), "answered once");
            ScriptedInput.Frame();
            Assert.IsTrue(layer == null, "the offer's layer goes");
        }

        [Test]
        public void AConfirmAnswersOnceAndATimeoutOfZeroDeclinesAtOnce()
        {
            BattleCountdownDialog dialog = Countdown();
            dialog.Show(1, 0, 2, 40, 5f, 0, answers.Add);
            dialog.Confirm();
            dialog.Confirm();
            dialog.Step(6f);
            Assert.AreEqual(new[] { true }, answers.ToArray());
            BattleCountdownDialog other = Countdown();
            other.Show(1, 0, 2, 40, -1f, 0, answers.Add);
            Assert.AreEqual(new[] { true, false }, answers.ToArray());
            other.Step(1f);
            Assert.AreEqual(2, answers.Count);
        }

        // Giving the offer up declines it at once, as its time-out does, and only an open offer.
        [Test]
        public void GivingUpDeclinesOnceAndClosesTheOffer()
        {
            BattleCountdownDialog dialog = Countdown();
            GameObject layer = bench.Child(BattleCountdownDialog.ClosedObjectName);
            dialog.Show(1, 0, 2, 40, 5f, 0, answers.Add);
            dialog.GiveUp();
            dialog.GiveUp();
            dialog.Step(6f);
            Assert.AreEqual(new[] { false }, answers.ToArray());
            ScriptedInput.Frame();
            Assert.IsTrue(layer == null, "the offer's layer goes");
            BattleCountdownDialog taken = Countdown();
            taken.Show(1, 0, 2, 40, 5f, 0, answers.Add);
            taken.Confirm();
            taken.GiveUp();
            Assert.AreEqual(new[] { false, true }, answers.ToArray(), "a taken offer is not given up");
        }

        [TestCase(2, "2 x 40")]
        [TestCase(3, "(3: 40)")]
        public void TheOfferTexts(int valueKind, string line)
        {
            BattleCountdownDialog dialog = Countdown();
            dialog.Show(7, 0, valueKind, 40, 5f, 0, answers.Add);
            Assert.AreEqual(FixtureTexts.Text(7012, line), dialog.textLabel.GetText());
            Assert.AreEqual(ExlTableSet.LookupText(7001), dialog.titleLabel.GetText());
            Assert.AreEqual(FixtureTexts.Text(8104, "", "7 "), dialog.hintLabel.GetText());
            Assert.AreEqual(FixtureTexts.Text(7005, 40), dialog.costLabel.GetText());
            Assert.AreEqual(ExlTableSet.LookupText(9449), dialog.detailLabel.GetText());
        }

        [Test]
        public void TheMessageDialogConfirmsThenCloses()
        {
            var dialog = bench.Child("message").AddComponentOfType<BattleMessageDialog>();
            dialog.textLabel = bench.Child("message text").AddComponentOfType<UITextWidget>();
            dialog.Show(3, 8, answers.Add);
            Assert.AreEqual(ExlTableSet.LookupText(7004) + " 8 / 3.", dialog.textLabel.GetText());
            Assert.IsTrue(dialog.shown);
            GameObject own = dialog.GameObjectGetter();
            dialog.Confirm();
            Assert.AreEqual(new[] { true }, answers.ToArray());
            Assert.IsFalse(dialog.shown);
            ScriptedInput.Frame();
            Assert.IsTrue(own == null);
        }

        [Test]
        public void TheLeaveButtonGoesInAModeWithoutLeaving()
        {
            ScreenBench.Hub.gameModeId = GameEventHub.NoLeaveButtonMode;
            try
            {
                GameObject button = bench.Child("leave");
                button.AddComponentOfType<LeaveBattleButton>();
                ScriptedInput.Frames(2);
                Assert.IsTrue(button == null);
            }
            finally
            {
                ScreenBench.Hub.gameModeId = 0;
            }
        }

        // The question holds a stage's fight still until it is taken back; a room's fight goes on.
        [Test]
        public void TheLeaveQuestionHoldsAStageFightWhileItIsUp()
        {
            var registry = new GameObject(ActorComponent.RegistryObjectName).AddComponentOfType<ActorRegistry>();
            try
            {
                ActorRegistry.current = registry;
                registry.state.battleRunning = true;
                var button = bench.Child("leave").AddComponentOfType<LeaveBattleButton>();
                button.OnClick();
                Assert.IsFalse(registry.state.battleRunning, "held while it asks");
                ScriptedInput.Frame();
                Assert.IsTrue(LeaveBattleButton.AnswerBackKey(), "the back key takes it back");
                ScriptedInput.Frame();
                Assert.IsTrue(button.notice == null);
                Assert.IsTrue(registry.state.battleRunning, "the fight goes on");
                registry.state.battleType = 1;
                button.OnClick();
                Assert.IsTrue(registry.state.battleRunning, "a room's fight is not held");
            }
            finally
            {
                ActorRegistry.current = null;
                TarnuEngine.Object.DestroyImmediateDefault(registry.GameObjectGetter());
            }
        }

        [Test]
        public void LeavingAsksThenShowsTheWaitingMaskAndLeavesTheBattle()
        {
            var loaded = new List<string>();
            System.Action<string> loaderBefore = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loaded.Add;
            var registry = new GameObject(ActorComponent.RegistryObjectName).AddComponentOfType<ActorRegistry>();
            try
            {
                ActorRegistry.current = registry;
                var button = bench.Child("leave").AddComponentOfType<LeaveBattleButton>();
                button.OnClick();
                Assert.IsNotNull(button.notice, "a confirmation first");
                Assert.AreEqual(ExlTableSet.LookupText(LeaveBattleButton.ConfirmText), button.notice.GetComponent<ToastPopup>().GetText());
                Assert.AreEqual(0, loaded.Count);
                button.notice.GetComponent<ToastPopup>().secondCallback();
                Assert.IsTrue(WaitMask.counting);
                Assert.AreEqual(10f, WaitMask.remaining);
                Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
                Assert.AreEqual(GameEventHub.HomeSceneName, ScreenBench.Hub.targetSceneName, "a stage battle returns home");
            }
            finally
            {
                ActorRegistry.current = null;
                TarnuEngine.Object.DestroyImmediateDefault(registry.GameObjectGetter());
                GameEventHub.levelLoader = loaderBefore;
            }
        }
    }
}
