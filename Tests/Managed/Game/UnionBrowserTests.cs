// The union browser from the no-union view prefab: pages of 20 rows, a second list numbered from 1
// again, a long description cut after a whole word, an empty list that says so, applying and
// withdrawing on the wire, nothing sent with a union, and its closing events.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionBrowserTests
    {
        static List<SocketStruct120> Unions(int count)
        {
            return Enumerable.Range(1, count).Select(k => new SocketStruct120 { Field1 = 1000 + k, Field2 = "U" + k, Field5 = "L" + k, Field6 = k % 10,
                                                                                 Field7 = 10 * k, Field8 = k, Field11 = k == 2 ? 1 : 0 }).ToList();
        }

        static UnionListRow[] Rows(UnionBrowserPanel panel) { return UnionScreens.Rows<UnionListRow>(panel.listGrid); }

        static string Numbers(UnionBrowserPanel panel) { return string.Join(",", Rows(panel).Select(r => r.number.ToString()).ToArray()); }

        [Test]
        public void FortyOneUnionsGiveThreePagesAndASecondListStartsAgain()
        {
            using (var union = new UnionBench())
            {
                var panel = union.Open<UnionBrowserPanel>("no union view");
                Assert.IsTrue(panel.noUnionObject.activeSelf, "the player has no union");
                Assert.IsFalse(panel.prevButton.IsEnabled || panel.nextButton.IsEnabled);

                UnionBench.Union.Apply11402(Unions(41));
                Assert.AreEqual(20, Rows(panel).Length);
                Assert.AreEqual("1/3", panel.pageLabel.GetText());
                // The sample's row leaves out the experience, a bare number without a caption.
                Assert.AreEqual(new[] { "2", "U2", "2", "L2", null, "2" }, Rows(panel)[1].labels.Select(l => l != null ? l.GetText() : null).ToArray());
                Assert.AreEqual(new[] { false, true }, Rows(panel).Take(2).Select(r => r.appliedMark.activeSelf).ToArray());
                Assert.IsTrue(panel.nextButton.IsEnabled);
                Assert.IsFalse(panel.prevButton.IsEnabled);

                panel.NextPage();
                Assert.AreEqual(string.Join(",", Enumerable.Range(21, 20).Select(n => n.ToString()).ToArray()), Numbers(panel));
                panel.NextPage();
                Assert.AreEqual("41", Numbers(panel));
                Assert.AreEqual("3/3", panel.pageLabel.GetText());
                Assert.IsFalse(panel.nextButton.IsEnabled);
                panel.NextPage();
                Assert.AreEqual("41", Numbers(panel), "no page after the last");
                panel.PrevPage();
                Assert.AreEqual(21, Rows(panel).First().number);
                Assert.AreEqual("2/3", panel.pageLabel.GetText());

                UnionBench.Union.Apply11402(Unions(5));
                Assert.AreEqual("1,2,3,4,5", Numbers(panel), "a new list numbers from 1 again");
                Assert.AreEqual("1/1", panel.pageLabel.GetText());
                Assert.IsFalse(panel.prevButton.IsEnabled || panel.nextButton.IsEnabled);
                panel.NextPage();
                Assert.AreEqual("1,2,3,4,5", Numbers(panel));
                Assert.IsFalse(panel.emptyLine.activeSelf);

                List<SocketStruct120> described = Unions(2);
                described[0].Field5 = "Sworn to hold the iron hills against every raider of the north";
                UnionBench.Union.Apply11402(described);
                string cut = Rows(panel)[0].labels[3].GetText();
                StringAssert.EndsWith(UnionListRow.Ellipsis, cut, "a long description stops short of the members' column");
                StringAssert.StartsWith(cut.Substring(0, cut.Length - UnionListRow.Ellipsis.Length) + " ", described[0].Field5, "after a whole word");
                Assert.AreEqual("L2", Rows(panel)[1].labels[3].GetText(), "a short one stands as it is");

                UnionBench.Union.Apply11402(Unions(0));
                Assert.IsEmpty(Rows(panel));
                Assert.IsTrue(panel.emptyLine.activeSelf, "no union listed: the line says so");
                Assert.AreEqual(FixtureTexts.Format(3285), panel.emptyLine.GetComponent<UITextWidget>().GetText());
                Assert.AreEqual("1/1", panel.pageLabel.GetText());
            }
        }

        [Test]
        public void ATapAppliesOrWithdrawsAndNothingIsSentWithAUnion()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                var panel = union.Open<UnionBrowserPanel>("no union view");
                Assert.AreEqual(1, server.WaitFor(11402, 1).Count, "the browser asks for the unions");
                UnionBench.Union.Apply11402(Unions(3));
                Rows(panel)[0].OnTap();
                Rows(panel)[1].OnTap();
                panel.ToggleApply(5555);
                CollectionAssert.AreEqual(new[] { "1001,1", "1002," }, server.WaitFor(11405, 2).Select(r => r.Field(1) + "," + r.Field(2)).ToArray(),
                                          "apply to the first, withdraw from the applied second; an unknown id sends nothing");
                UnionBench.Union.Apply11405(1001, 1);
                Assert.IsTrue(Rows(panel)[0].appliedMark.activeSelf);
                Assert.AreEqual(1, Rows(panel)[0].GetApplied());

                UnionBench.Union.unionId = 900;
                Rows(panel)[2].OnTap();
                Assert.AreEqual(2, UnionBench.SentBeforeFence(server, 11405).Count, "applying with a union sends nothing");
            }
        }

        [Test]
        public void TheBrowserClosesOnceThePlayerHasAUnion()
        {
            using (var union = new UnionBench())
            {
                var panel = union.Open<UnionBrowserPanel>("no union view");
                panel.OpenSubPanel();
                Assert.IsNotNull(panel.ComponentsInChildren<UnionNamePanel>(true).SingleOrDefault(), "the create button opens the name panel");
                UnionBench.LoadThree();
                ScriptedInput.Frame();
                Assert.IsTrue(panel == null);
            }
        }
    }
}
