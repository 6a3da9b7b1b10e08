// The union main panel from the union prefabs: the union the test server sends (labels, count,
// rows in the record's order, the one-minute text, the name's markup as text), the maximum level,
// the empty name of position 4, the own removal, the function menu by position and permission,
// the notice editor's submission and leaving after its confirmation.
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionMainPanelTests
    {
        static string T(int id) { return FixtureTexts.Format(id); }

        static string Row(UnionMemberListRow row)
        {
            return string.Join(",", new[] { row.memberId.ToString(), row.nameLabel.GetText(), row.levelLabel.GetText(), row.positionLabel.GetText(),
                                            row.secondValueLabel.GetText(), row.contributionLabel.label.GetText(), row.stateLabel.GetText() });
        }

        static UnionMemberListRow[] Rows(UnionMainPanel panel) { return UnionScreens.Rows<UnionMemberListRow>(panel.memberGrid); }

        [Test]
        public void TheServersUnionFillsTheLabelsAndTheRowsInTheRecordsOrder()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                var window = union.Open<UnionViewSwitch>("window");
                union.SeenAgo(30);
                server.Trigger(UnionBench.PushUnion);
                Assert.IsTrue(server.Pump(() => window.unionView != null), "the union view follows the union");
                ScriptedInput.Frame();
                var panel = window.unionView.GetComponent<UnionMainPanel>();

                Assert.AreEqual(T(3215) + " Oak[\u200Bff0000]", panel.nameLabel.GetText(), "the name's markup is shown as text");
                Assert.AreEqual(T(4027) + " 9", panel.levelLabel.GetText());
                Assert.AreEqual(T(3206) + " Tester", panel.secondNameLabel.GetText(), "the leader by name, not the description");
                Assert.AreEqual(T(3003) + " 4200/9000", panel.expLabel.GetText());
                Assert.AreEqual(T(3260) + " 77000", panel.fundsLabel.GetText());
                Assert.AreEqual(T(3245) + " 3/55", panel.memberCountLabel.GetText());
                Assert.AreEqual("welcome all", panel.noticeLabel.GetText());
                UnionBench.Union.Apply11410("");
                Assert.AreEqual(T(UnionMainPanel.NoNoticeText), panel.noticeLabel.GetText(), "a notice taken away says there is none");
                UnionBench.Union.Apply11410("welcome all");
                CollectionAssert.AreEqual(new[]
                {
                    "7,Tester,30," + T(3236) + ",5,999999," + T(3253),
                    "42,Mira,28," + T(3237) + ",6,T5208|100," + T(3253),
                    "43,Oswin,12," + T(3239) + ",7,10,T3250|1",
                }, Rows(panel).Select(Row).ToArray(), "contributions from 1,000,000 in units of ten thousand; offline for 30 s reads as one minute");
                Assert.AreEqual(new[] { UnionRowLook.Orange, UnionRowLook.Gold, UnionRowLook.Grey }, Rows(panel).Select(r => r.nameLabel.GetColor()).ToArray());
                Assert.AreEqual(new[] { UnionRowLook.Green, UnionRowLook.Green, UnionRowLook.Grey }, Rows(panel).Select(r => r.stateLabel.GetColor()).ToArray());
                Assert.IsTrue(Rows(panel).All(r => r.owner == panel.GameObjectGetter()), "the rows report to this panel");
            }
        }

        [Test]
        public void TheMaximumLevelShowsItsOwnTextAndPosition4HasNoName()
        {
            using (var union = new UnionBench())
            {
                UnionBench.Load(10, UnionBench.Member(UnionBench.OwnId, "Tester", 4, true));
                var panel = union.Open<UnionMainPanel>("union view");
                Assert.AreEqual(T(3003), panel.expLabel.GetText());
                Assert.AreEqual(T(3245) + " 1/60", panel.memberCountLabel.GetText());
                Assert.AreEqual("", Rows(panel).Single().positionLabel.GetText());
                Assert.IsTrue(panel.featureObjectB.activeSelf, "level 10 has the second feature");

                UnionBench.Load(11, UnionBench.Member(UnionBench.OwnId, "Tester", 3, true));
                panel = union.Open<UnionMainPanel>("union view");
                Assert.AreEqual(0, Rows(panel).Length, "a level without its row shows no union data");
                Assert.AreEqual("", panel.nameLabel.GetText());
            }
        }

        [Test]
        public void TheOwnRemovalRebuildsTheListWithoutCountingAndAnotherCounts()
        {
            using (var union = new UnionBench())
            {
                UnionBench.LoadThree();
                var panel = union.Open<UnionMainPanel>("union view");
                UnionBench.Union.Apply11409(0, 42);
                Assert.AreEqual(T(3245) + " 2/55", panel.memberCountLabel.GetText());
                Assert.AreEqual(new long[] { 7, 43 }, Rows(panel).Select(r => r.memberId).ToArray());
                UnionBench.Union.members.RemoveAt(1);
                UnionBench.Union.memberCount = 9;
                panel.OnMemberRemoved(UnionBench.OwnId);
                Assert.AreEqual(T(3245) + " 2/55", panel.memberCountLabel.GetText(), "the own removal keeps the count");
                Assert.AreEqual(new long[] { 7 }, Rows(panel).Select(r => r.memberId).ToArray());
            }
        }

        // Settings row 4 holds 1 for the leader and position 1, 0 for position 2 and the case's value
        // for the other positions; the positions come from 10424.
        [TestCase(3, "0", 180f, 55f, true, true)]
        [TestCase(2, "0", 135f, 15f, true, false)]
        [TestCase(0, "1", 135f, 55f, false, true)]
        [TestCase(4, "0", 100f, 65f, false, false)]
        public void TheFunctionMenuFollowsPositionAndPermission(int position, string other, float backHeight, float officerY, bool officer, bool permission)
        {
            using (var union = new UnionBench())
            {
                UnionBench.Settings("1", "0", "1", other);
                UnionBench.LoadThree(1);
                var panel = union.Open<UnionMainPanel>("union view");
                UnionBench.Union.Apply10424(UnionBench.OwnId, position);
                Assert.AreEqual(new Vector3(140, backHeight, 1), panel.menuBackA.TransformGetter().LocalScaleGetter());
                Assert.AreEqual(new Vector3(140, backHeight, 1), panel.menuBackB.TransformGetter().LocalScaleGetter());
                Assert.AreEqual(new Vector3(0, officerY, 0), ScreenBench.LocalPosition(panel.officerButton.GameObjectGetter()));
                Assert.AreEqual(new Vector3(0, 15, 0), ScreenBench.LocalPosition(panel.permissionButton.GameObjectGetter()));
                Assert.AreEqual(officer, panel.officerButton.GameObjectGetter().activeSelf);
                Assert.AreEqual(permission, panel.permissionButton.GameObjectGetter().activeSelf);
            }
        }

        [Test]
        public void TheNoticeEditorSendsTheNoticeAndLeavingIsConfirmedFirst()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionMainPanel>("union view");
                Assert.IsFalse(panel.menu.activeSelf, "the menu starts hidden");
                panel.ToggleMenu();
                panel.OpenNoticeEditor();
                Assert.IsFalse(panel.menu.activeSelf);
                ScriptedInput.Frame();
                UnionNoticeEditor editor = panel.ComponentsInChildren<UnionNoticeEditor>(true).Single();
                Assert.AreEqual("notice", editor.noticeLabel.GetText(), "the editor starts with the notice");
                editor.noticeLabel.SetText("meet at dawn");
                editor.Submit();
                Assert.AreEqual("4,,,meet at dawn,", UnionBench.Fields(server.WaitFor(11407, 1)[0]), "kind 4, id 0 and the notice as second text");

                panel.AskLeave();
                ToastPopup notice = UnionBench.Notices(panel).Single();
                Assert.AreEqual(T(3232), notice.text.GetText());
                Assert.AreEqual(0, UnionBench.SentBeforeFence(server, 11406).Count, "nothing before the confirmation");
                notice.OnSecondButton();
                Assert.AreEqual(1, server.WaitFor(11406, 1).Count);
            }
        }
    }
}
