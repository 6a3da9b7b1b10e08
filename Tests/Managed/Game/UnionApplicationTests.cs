// The applications panel and the union name panel from the union prefabs: the list of 11409, the
// selection reset by each list event, the answers on the wire (one or all, after a confirmation),
// nothing sent without a selection, and the union name checked against its pattern.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionApplicationTests
    {
        static UnionApplicationRow[] Rows(UnionApplicationPanel panel) { return UnionScreens.Rows<UnionApplicationRow>(panel.listGrid); }

        static string Selected(UnionApplicationPanel panel)
        {
            return string.Join(",", Rows(panel).Where(r => r.selectionImage.GetSpriteName() == UnionRowLook.SelectedSprite).Select(r => r.requestId.ToString()).ToArray());
        }

        static void Applicants(params long[] ids)
        {
            UnionBench.Union.Apply11412(ids.Select(id => UnionBench.Member(id, "A" + id, 0, true)).ToList());
        }

        [Test]
        public void TheListFollowsItsThreeEventsAndEachResetsTheSelectionToTheFirst()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionApplicationPanel>("application panel");
                Assert.AreEqual(1, server.WaitFor(11409, 1).Count, "the panel asks for the applications");
                Assert.AreEqual(UnionApplicationPanel.NoSelection, panel.selectedId);

                Applicants(50, 51, 52);
                Assert.AreEqual("A51", Rows(panel)[1].nameLabel.GetText());
                Assert.AreEqual("20", Rows(panel)[1].valueLabelA.GetText());
                Assert.AreEqual("50", Selected(panel));
                Rows(panel)[2].OnTap();
                Assert.AreEqual("52", Selected(panel));
                Assert.AreEqual(52, panel.selectedId);

                UnionBench.Union.Apply11414(50);
                Assert.AreEqual(51, panel.selectedId, "the answered applicant left; the first is selected");
                Rows(panel)[1].OnTap();
                var accepted = new System.Collections.Generic.List<StructTradeUnionMember> { UnionBench.Member(51, "A51", 0, true) };
                UnionBench.Union.Apply11411(accepted);
                Assert.AreEqual(52, panel.selectedId, "after the accepted applicant joined");
                Rows(panel)[0].OnTap();
                Applicants(60, 61);
                Assert.AreEqual(60, panel.selectedId, "a new list");
                Assert.AreEqual("60", Selected(panel));
            }
        }

        [Test]
        public void AnswersGoOutAsUnionAction5AndAnEmptyListSendsNothing()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionApplicationPanel>("application panel");
                panel.Rebuild();
                Assert.IsFalse(UnionScreens.IsEnabled(panel.acceptButton) || UnionScreens.IsEnabled(panel.refuseButton), "no selection, no answer buttons");
                panel.AcceptSelected();
                panel.RefuseSelected();
                Assert.AreEqual(0, UnionBench.SentBeforeFence(server, 11407).Count, "an empty list sends nothing");

                Applicants(50, 51);
                Assert.IsTrue(UnionScreens.IsEnabled(panel.acceptButton) && UnionScreens.IsEnabled(panel.refuseButton));
                panel.AcceptSelected();
                Rows(panel)[1].OnTap();
                panel.RefuseSelected();
                panel.AskAcceptAll();
                panel.AskRefuseAll();
                ToastPopup[] notices = UnionBench.Notices(panel);
                Assert.AreEqual(new[] { FixtureTexts.Format(3231), FixtureTexts.Format(3231) }, notices.Select(n => n.GetText()).ToArray());
                foreach (ToastPopup notice in notices)
                    notice.OnSecondButton();
                CollectionAssert.AreEqual(new[] { "5,50,,,accept", "5,51,,,refuse", "5,,,,accept", "5,,,,refuse" },
                                          server.WaitFor(11407, 4).Select(UnionBench.Fields).ToArray());
            }
        }

        [TestCase("Oak", true)]
        [TestCase("O", false)]
        [TestCase("Oak Hall", false)]
        [TestCase("Oak[ff0000]", false)]
        [TestCase("", false)]
        public void TheUnionNameIsSentOnlyWhenItMatchesThePattern(string name, bool sent)
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                var panel = union.Open<UnionNamePanel>("name panel");
                string raised = null;
                FixtureTexts.SetRow(UnionNamePanel.RefusedNameText, FixtureTexts.Format(UnionNamePanel.RefusedNameText), GameEventHub.GeneralBit);
                UnionBench.Hub.TextMessage += (id, text, kind) => raised = text;
                panel.nameInput.SetText(name);
                panel.Submit();
                var names = UnionBench.SentBeforeFence(server, 11401);
                Assert.AreEqual(sent ? new[] { name } : new string[0], names.Select(r => r.Field(1)).ToArray());
                Assert.AreEqual(sent ? null : FixtureTexts.Format(7010), raised);
            }
        }
    }
}
