// The member management panel from the union prefabs: its buttons by position and settings, the
// grey rows, quitting by id and expelling after their confirmations, the selection by a row's tap
// in this panel, and expelling never offered for the player or an unknown id; its two pop-ups.
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionMemberPanelTests
    {
        static string Buttons(UnionMemberPanel panel)
        {
            UITextSetter[] buttons = { panel.actionButton1, panel.actionButton2, panel.actionButton3, panel.actionButton4, panel.actionButton5, panel.actionButton6 };
            return string.Concat(buttons.Select((b, k) => (k + 1) + (UnionScreens.IsEnabled(b) ? "+" : "-")).ToArray());
        }

        static UnionMemberListRow[] Rows(UnionMemberPanel panel) { return UnionScreens.Rows<UnionMemberListRow>(panel.memberGrid); }

        // The settings rows 1-3 give every position the same cells: leader, position 2, position 1,
        // other. Button 5 (the leader's) and 6 (everyone else's) keep the prefab's enabled state.
        [TestCase(3, "1", "1", "1", "1", "1+2+3-4-5+6-")]
        [TestCase(3, "0", "1", "1", "1", "1-2-3-4-5+6-")]
        [TestCase(2, "1", "1", "0", "0", "1+2+3-4-5-6+")]
        [TestCase(1, "0", "0", "1", "0", "1+2+3-4-5-6+")]
        [TestCase(4, "1", "1", "1", "0", "1-2-3-4-5-6+")]
        public void TheButtonsFollowThePositionAndTheSettings(int position, string leader, string second, string first, string other, string expected)
        {
            using (var union = new UnionBench())
            {
                UnionBench.Settings(leader, second, first, other);
                UnionBench.LoadThree(position);
                Assert.AreEqual(expected, Buttons(union.Open<UnionMemberPanel>("member panel")));
            }
        }

        [Test]
        public void TheRowsAreGreyAndATapSelectsInThisPanel()
        {
            using (var union = new UnionBench())
            {
                UnionBench.LoadThree();
                union.SeenAgo(3600);
                var main = union.Open<UnionMainPanel>("union view");
                var panel = union.Open<UnionMemberPanel>("member panel");
                Assert.AreEqual(new long[] { 7, 42, 43 }, Rows(panel).Select(r => r.memberId).ToArray());
                Assert.IsTrue(Rows(panel).All(r => r.nameLabel.GetColor().Equals(UnionRowLook.Grey) && r.stateLabel.GetColor().Equals(UnionRowLook.Grey)));
                Assert.AreEqual("T3251|1", Rows(panel)[2].stateLabel.GetText());

                Rows(panel)[1].OnTap();
                Assert.AreEqual(42, panel.selectedMemberId, "the tap selects in the member panel");
                Assert.AreEqual(-1, main.selectedMemberId, "and not in the main panel");
                Assert.AreEqual(new[] { false, true, false }, Rows(panel).Select(r => r.selectionImage.GetSpriteName() == UnionRowLook.SelectedSprite).ToArray());
                UnionBench.Union.Apply11409(0, 43);
                Assert.AreEqual(2, Rows(panel).Length, "another member's removal rebuilds");
                UnionBench.Union.members.RemoveAt(1);
                panel.OnMemberRemoved(UnionBench.OwnId);
                Assert.AreEqual(2, Rows(panel).Length, "the own removal does not");
            }
        }

        // Touches through the kit's camera: a row's collider reaches its OnTap, a button its handler.
        [Test]
        public void TouchesSelectARowAndPressAButtonOfThePrefab()
        {
            using (var union = new UnionBench())
            {
                UnionBench.LoadThree(2);
                GameObject cameraObject = union.bench.Child("interface camera");
                SurfacePixels.AddPixelCamera(cameraObject);
                cameraObject.AddComponentOfType<UICamera>();
                var panel = union.Open<UnionMemberPanel>("member panel");
                panel.TransformGetter().LocalScaleSetter(new Vector3(0.35f, 0.35f, 1));
                ScriptedInput.Frame();
                ScriptedInput.Tap(Rows(panel)[2].GameObjectGetter());
                ScriptedInput.Frame();
                Assert.AreEqual(43, panel.selectedMemberId, "the touched row is selected");
                ScriptedInput.Tap(panel.actionButton6.GameObjectGetter());
                ScriptedInput.Frame();
                Assert.AreEqual(FixtureTexts.Format(3232), UnionBench.Notices(panel).Single().GetText(), "the leave button asks first");
            }
        }

        [Test]
        public void QuittingByIdAndExpellingAreConfirmedAndNeverOfferedForThePlayerOrAnUnknownId()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionMemberPanel>("member panel");
                Rows(panel)[0].OnTap();
                panel.AskExpelSelected();
                panel.SelectMember(99);
                panel.AskExpelSelected();
                Assert.AreEqual(0, UnionBench.Notices(panel).Length, "not for the player's own id nor an unknown id");

                Rows(panel)[2].OnTap();
                panel.AskExpelSelected();
                ToastPopup expel = UnionBench.Notices(panel).Single();
                Assert.AreEqual("T3233|Oswin", expel.GetText());
                expel.OnSecondButton();
                Assert.AreEqual("2,43,,,", UnionBench.Fields(server.WaitFor(11407, 1)[0]));
                ScriptedInput.Frame();

                panel.AskQuitById();
                ToastPopup quit = UnionBench.Notices(panel).Single();
                Assert.AreEqual(FixtureTexts.Format(3248), quit.GetText());
                Assert.AreEqual(0, UnionBench.SentBeforeFence(server, 11404).Count, "nothing before the confirmation");
                quit.OnSecondButton();
                Assert.AreEqual("900", server.WaitFor(11404, 1)[0].Field(1), "the union's id");

                panel.SubmitText("hello");
                Assert.AreEqual("1,,hello,,", UnionBench.Fields(server.WaitFor(11407, 2)[1]));
            }
        }

        [Test]
        public void ThePopUpsOpenInFrontAndThePromptSendsOnlyAText()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionMemberPanel>("member panel");
                panel.OpenSubPanelA();
                UnionTabbedPopup tabs = panel.ComponentsInChildren<UnionTabbedPopup>(true).Single();
                Assert.AreEqual(-20f, ScreenBench.LocalPosition(tabs.GameObjectGetter()).z);
                Assert.AreEqual(1, tabs.kind);
                Assert.AreEqual(new[] { UnionTabbedPopup.NormalTabSprite, UnionTabbedPopup.HighlightedTabSprite, UnionTabbedPopup.NormalTabSprite },
                                new[] { tabs.tabImageA, tabs.tabImageB, tabs.tabImageC }.Select(t => ((UIImageWidget)t).GetSpriteName()).ToArray());

                panel.OpenSubPanelB();
                ScriptedInput.Frame();
                UnionTextPrompt prompt = panel.ComponentsInChildren<UnionTextPrompt>(true).Single();
                prompt.Submit();
                ScriptedInput.Frame();
                Assert.IsTrue(prompt != null, "an empty text keeps the prompt open");
                prompt.textInput.SetText("hi all");
                prompt.Submit();
                ScriptedInput.Frame();
                Assert.IsTrue(prompt == null);
                CollectionAssert.AreEqual(new[] { "1,,hi all,," }, UnionBench.SentBeforeFence(server, 11407).Select(UnionBench.Fields).ToArray());
            }
        }
    }
}
