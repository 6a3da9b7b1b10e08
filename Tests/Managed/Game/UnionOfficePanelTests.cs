// The office panel from the union prefabs: the free seats, the rows' colours by position and online
// state, the appointments and expelling on the wire, and nothing done to the player's own row but
// a notice.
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
    public class UnionOfficePanelTests
    {
        static UnionOfficeRow[] Rows(UnionOfficePanel panel) { return UnionScreens.Rows<UnionOfficeRow>(panel.memberGrid); }

        [Test]
        public void TheSeatsAndTheRowColoursFollowTheMembers()
        {
            using (var union = new UnionBench())
            {
                UnionBench.Load(9, UnionBench.Member(UnionBench.OwnId, "Tester", 3, true), UnionBench.Member(42, "Mira", 2, false),
                                UnionBench.Member(43, "Oswin", 0, true), UnionBench.Member(44, "Uma", 1, true));
                UnionBench.Union.Apply10424(44, 0);
                var panel = union.Open<UnionOfficePanel>("office panel");
                Assert.AreEqual(FixtureTexts.Format(3239), panel.positionCaption0.textWidget.GetText());
                Assert.AreEqual(FixtureTexts.Format(3238) + "(1)", panel.positionCaption1.textWidget.GetText(), "one free seat of position 1");
                Assert.AreEqual(FixtureTexts.Format(3237) + "(0)", panel.positionCaption2.textWidget.GetText(), "none of position 2");
                Assert.AreEqual(new long[] { 7, 44, 43, 42 }, Rows(panel).Select(r => r.memberId).ToArray());
                UnionOfficeRow mira = Rows(panel)[3];
                Assert.AreEqual(UnionRowLook.Grey, mira.nameLabel.GetColor(), "an offline officer is grey");
                Assert.AreEqual(new[] { UnionRowLook.Orange, UnionRowLook.Gold }, Rows(panel).Take(2).Select(r => r.nameLabel.GetColor()).ToArray());
                Assert.AreEqual(new[] { "Mira", FixtureTexts.Format(3237), "3" }, new[] { mira.nameLabel, mira.positionLabel, mira.valueLabel }.Select(l => l.GetText()).ToArray());

                UnionBench.Union.Apply10424(44, 1);
                Assert.AreEqual(FixtureTexts.Format(3238) + "(0)", panel.positionCaption1.textWidget.GetText(), "an appointment takes the seat");
            }
        }

        [Test]
        public void ActionsGoToTheSelectedMemberAndNeverToThePlayersOwnRow()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionOfficePanel>("office panel");
                Rows(panel)[0].OnTap();
                Assert.AreEqual(UnionBench.OwnId, panel.selectedMemberId);
                RoomBench.MessageRows(UnionOfficePanel.ChooseMemberText);
                CollectionAssert.AreEqual(new[] { UnionOfficePanel.ChooseMemberText, UnionOfficePanel.ChooseMemberText },
                                          RoomBench.TextMessages(() => { panel.AppointA(); panel.AskExpelSelected(); }),
                                          "the player is told to choose another member");
                Assert.AreEqual(0, UnionBench.Notices(panel).Length);
                Assert.AreEqual(0, UnionBench.SentBeforeFence(server, 11407).Count, "nothing for the player's own row");

                Rows(panel)[1].OnTap();
                Assert.AreEqual(new[] { false, true, false }, Rows(panel).Select(r => r.selectionImage.GetSpriteName() == UnionRowLook.SelectedSprite).ToArray());
                panel.AppointA();
                panel.AppointB();
                panel.AppointC();
                panel.AskExpelSelected();
                ToastPopup expel = UnionBench.Notices(panel).Single();
                Assert.AreEqual("T3233|Mira", expel.GetText());
                expel.OnSecondButton();
                CollectionAssert.AreEqual(new[] { "3,42,,,1", "3,42,,,2", "3,42,,,0", "2,42,,," }, server.WaitFor(11407, 4).Select(UnionBench.Fields).ToArray());
            }
        }
    }
}
