// The small interface scripts of the scenes: the toggling rotator, the platform badge, the roster
// switch, the repeat entry check with its password form, and the text board.
using System.Collections;
using GameScreenBench;
using GameScripts;
using GameScripts.Battle;
using GameScripts.Screens.Small;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class SmallInterfaceScriptTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }

        [TearDown]
        public void Close()
        {
            PlayerRoster.current = null;
            Singleton<ExlTableSet>.instance.configTable098 = null;
            bench.Dispose();
        }

        static float TurnZ(Transform target) { return target.LocalRotationGetter().EulerAnglesGetter().z; }

        [Test]
        public void TheRotatorTurnsThereAndBack()
        {
            GameObject arrow = bench.Child("arrow");
            arrow.transform.LocalRotationSetter(Quaternion.FromEulerDegrees(0f, 0f, 10f));
            var rotator = bench.Child("rotator").AddComponentOfType<ToggleRotator>();
            rotator.target = arrow.transform;
            rotator.angles = new Vector3(0f, 0f, 90f);
            rotator.Toggle();
            var turn = arrow.GetComponent<UIRotationTransition>();
            Assert.AreEqual(EasingMethod.EaseInOut, turn.method);
            Assert.AreEqual(0.2f, turn.duration);
            BenchScreen.Run(0.3);
            Assert.AreEqual(100f, TurnZ(arrow.transform), 0.01f);
            rotator.Toggle();
            BenchScreen.Run(0.3);
            Assert.AreEqual(10f, TurnZ(arrow.transform), 0.01f, "back to the start");
            rotator.enabled = false;
            rotator.Toggle();
            Assert.IsTrue(rotator.toward, "a disabled rotator keeps its direction");
            BenchScreen.Run(0.3);
            Assert.AreEqual(10f, TurnZ(arrow.transform), 0.01f);
        }

        [Test]
        public void TheHidersHideTheirObjects()
        {
            GameObject target = bench.Child("hidden at start");
            bench.Child("hider").AddComponentOfType<StartHider>().target = target;
            var panel = bench.Child("panel").AddComponentOfType<SelfHidingPanel>();
            UIKitTestSupport.ScriptedInput.Frame();
            Assert.IsFalse(target.activeSelf);
            panel.Hide();
            Assert.IsFalse(panel.GameObjectGetter().activeSelf);
        }

        [TestCase(1, true, PlatformBadge.FirstBadgeSprite)]
        [TestCase(3, true, PlatformBadge.SecondBadgeSprite)]
        [TestCase(9, false, "")]
        [TestCase(20, false, "")]
        [TestCase(0, false, "")]
        public void TheBadgeShowsForPlatformsOneAndThree(int code, bool shown, string sprite)
        {
            var badge = bench.Child("badge").AddComponentOfType<PlatformBadge>();
            Assert.AreEqual(0, badge.platformCode, "the sample settings have no platform key");
            badge.badge = bench.Child("image").AddComponentOfType<UIImageWidget>();
            badge.platformCode = code;
            badge.Begin();
            Assert.AreEqual(shown, badge.badge.GameObjectGetter().activeSelf);
            Assert.AreEqual(sprite, badge.badge.GetSpriteName() ?? "");
        }

        [Test]
        public void TheRosterSwitchFollowsItsObjectOnlyWhileARosterExists()
        {
            GameObject panel = bench.Child("panel");
            var roster = panel.AddComponentOfType<RosterSwitch>();
            roster.OnHidden();
            roster.OnShown();
            PlayerRoster.current = bench.Child("roster").AddComponentOfType<PlayerRoster>();
            panel.SetActive(false);
            Assert.IsFalse(PlayerRoster.current.actorsShown);
            panel.SetActive(true);
            Assert.IsTrue(PlayerRoster.current.actorsShown);
        }

        RepeatEntryCheck Form(string first, string entry, string repeat)
        {
            var check = bench.Child("form").AddComponentOfType<RepeatEntryCheck>();
            check.firstEntry = bench.Child("first").AddComponentOfType<UITextWidget>();
            check.newEntry = bench.Child("new").AddComponentOfType<UITextWidget>();
            check.repeatEntry = bench.Child("repeat").AddComponentOfType<UITextWidget>();
            check.firstEntry.SetText(first);
            check.newEntry.SetText(entry);
            check.repeatEntry.SetText(repeat);
            return check;
        }

        static ArrayList ChatLog { get { return ScreenBench.Hub.chatLog; } }

        [TestCase("", "", false)]
        [TestCase("abc", "abc", false)]
        [TestCase("abc", "abd", true)]
        public void TheCheckPostsTheMismatchOnly(string entry, string repeat, bool posted)
        {
            int before = ChatLog.Count;
            Form("old", entry, repeat).OnSubmit();
            Assert.AreEqual(posted ? before + 1 : before, ChatLog.Count);
        }

        [Test]
        public void APasswordFormMasksEveryEntry()
        {
            RepeatEntryCheck plain = Form("old", "a", "a");
            plain.MaskPasswordForm();
            Assert.IsFalse(plain.newEntry.Password, "a plain form stays plain");
            RepeatEntryCheck secret = Form("old", "secret", "secret");
            secret.newEntry.Password = true;
            secret.MaskPasswordForm();
            Assert.IsTrue(secret.firstEntry.Password && secret.repeatEntry.Password);
            Assert.AreEqual("******", secret.repeatEntry.GetProcessedText(), "shown masked");
            Assert.AreEqual("secret", secret.repeatEntry.GetText(), "compared as typed");
        }

        [Test]
        public void TheBoardShowsRowOneOfTheNoticeTableOrKeepsItsText()
        {
            var board = bench.Child("board").AddComponentOfType<ConfigTextBoard>();
            board.boardLabel = bench.Child("label").AddComponentOfType<UITextWidget>();
            board.boardText = "scene text";
            UIKitTestSupport.ScriptedInput.Frame();
            Assert.AreEqual("scene text", board.boardLabel.GetText(), "no table");
            var rows = new[] { new ExlRow_kx(new object[] { 1, "today's notice" }) };
            var table = new ExlTable(rows, new System.Collections.Generic.Dictionary<string, int> { { "id", 0 }, { "notice", 1 } });
            table.BuildIdIndex();
            Singleton<ExlTableSet>.instance.configTable098 = table;
            var second = bench.Child("second board").AddComponentOfType<ConfigTextBoard>();
            second.boardLabel = bench.Child("second label").AddComponentOfType<UITextWidget>();
            UIKitTestSupport.ScriptedInput.Frame();
            Assert.AreEqual("today's notice", second.boardLabel.GetText());
            second.OnClose();
            UIKitTestSupport.ScriptedInput.Frame();
            Assert.IsTrue(second == null);
        }
    }
}
