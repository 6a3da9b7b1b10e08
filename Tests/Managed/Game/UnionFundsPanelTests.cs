// The union funds panel: the member rows (the unlimited amount as text 20045 in red), data of another
// union ignored only from the event, the funds and the buttons by the player's union and position,
// the amount steps, donations of 0, -5, "x" and 100 on the test server (only 100 sends 20001), and a
// war-time donation that names the land first.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionFundsPanelTests
    {
        static S2CStructUnionFunds Data(int unionId, params string[] names)
        {
            var data = new S2CStructUnionFunds { Field1 = unionId };
            long id = 100;
            foreach (string name in names)
                data.Field2.Add(new StructUnionFundsMember { Field1 = 3, Field2 = name, Field3 = 4, Field4 = "x" + name, Field5 = 500, Field6 = id * 2, Field7 = id++ });
            return data;
        }

        static UnionFundsPanel Panel(ScreenBench bench)
        {
            GameObject holder = bench.Child("union funds");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<UnionFundsPanel>();
            panel.memberGrid = UIKitTools.AddChild(holder);
            panel.memberGrid.AddComponentOfType<UIGridLayout>();
            GameObject row = bench.Child("member row");
            var script = row.AddComponentOfType<UnionMemberRow>();
            script.column1 = UnionPanelWidgets.Text(row, "1");
            script.column2 = UnionPanelWidgets.Text(row, "2");
            script.column3 = UnionPanelWidgets.Text(row, "3");
            script.column4 = UnionPanelWidgets.Text(row, "4");
            script.column5 = UnionPanelWidgets.Text(row, "5");
            script.column6 = UnionPanelWidgets.Text(row, "6");
            panel.rowPrefab = row;
            panel.fundsLabel = UnionPanelWidgets.Text(holder, "funds");
            GameObject input = UIKitTools.AddChild(holder);
            panel.amountInput = input.AddComponentOfType<UITextInput>();
            panel.amountInput.label = UnionPanelWidgets.Text(input, "amount");
            panel.manageButton = UIKitTools.AddChild(holder);
            panel.donateBox = UIKitTools.AddChild(holder);
            holder.SetActiveRecursively(true);
            ScriptedInput.Frame();
            return panel;
        }

        static string Row(UnionMemberRow row)
        {
            return string.Join(",", new[] { row.column1, row.column2, row.column3, row.column4, row.column5, row.column6 }.Select(c => c.GetText()).ToArray())
                + "," + row.memberId;
        }

        [Test]
        public void MembersFundsAndButtonsAndDataOfAnotherUnionOnlyFromTheEvent()
        {
            using (var union = new UnionBench())
            {
                UnionPanelWidgets.AddTexts(20045);
                UnionBench.LoadThree(ownPosition: 2);
                UnionFundsPanel panel = Panel(union.bench);
                S2CStructUnionFunds five = Data(5, "Mira", "Oswin");
                five.Field2[1].Field6 = long.MaxValue;
                panel.ShowData(five, false);
                CollectionAssert.AreEqual(new[] { "3,Mira,4,xMira,500,200,100", "3,Oswin,4,xOswin,500," + UnionPanelWidgets.Raw(20045) + ",101" },
                                          panel.Rows().Select(Row).ToArray());
                Assert.AreEqual(Color.Red, panel.Rows()[1].column6.GetColor());
                Assert.AreEqual("77000", panel.fundsLabel.GetText());
                Assert.IsTrue(panel.manageButton.activeSelf && panel.donateBox.activeSelf, "position 2 in a union");

                GameEventHub.RaiseUnionMembersArrived(Data(7, "Kai"));
                Assert.AreEqual(2, panel.Rows().Length, "union 7 from the event while union 5 is shown");
                GameEventHub.RaiseUnionMembersArrived(Data(5, "Lea"));
                Assert.AreEqual(new[] { "Lea" }, panel.Rows().Select(r => r.column2.GetText()).ToArray());
                panel.ShowData(Data(7, "Kai", "Ivo"), false);
                Assert.AreEqual(new[] { "Kai", "Ivo" }, panel.Rows().Select(r => r.column2.GetText()).ToArray(), "the replace flag clear always replaces");

                UnionBench.Union.Apply10418(12);
                Assert.AreEqual("12", panel.fundsLabel.GetText());

                UnionBench.LoadThree(ownPosition: 1);
                panel.ShowData(Data(7, "Kai"), true);
                Assert.IsFalse(panel.manageButton.activeSelf);
                Assert.IsTrue(panel.donateBox.activeSelf);
                UnionBench.Union.Clear();
                panel.ShowData(Data(7, "Kai"), true);
                Assert.IsFalse(panel.manageButton.activeSelf || panel.donateBox.activeSelf, "without a union");
            }
        }

        [Test]
        public void DonationsOfInvalidAmountsShowTheNoticeAndOnly100Sends()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionPanelWidgets.AddTexts(20043);
                UnionFundsPanel panel = Panel(union.bench);
                panel.ShowData(Data(5, "Mira"), false);
                UITextWidget amount = panel.amountInput.label;

                panel.StepUp();
                Assert.AreEqual(UnionFundsPanel.DefaultAmount, amount.GetText(), "an empty box takes the default");
                panel.StepUp();
                Assert.AreEqual("200", amount.GetText());
                amount.SetText("50");
                panel.StepDown();
                Assert.AreEqual("-50", amount.GetText(), "no lower bound");
                amount.SetText("x");
                panel.StepDown();
                Assert.AreEqual("x", amount.GetText());

                foreach (string typed in new[] { "0", "-5", "x" })
                {
                    amount.SetText(typed);
                    panel.Donate();
                    Assert.AreEqual(typed, amount.GetText());
                }
                ToastPopup[] notices = union.bench.root.ComponentsInChildren<ToastPopup>(true);
                Assert.AreEqual(3, notices.Length);
                Assert.IsTrue(notices.All(n => n.GetText() == UnionPanelWidgets.Raw(20043)));
                Assert.AreEqual(0, UnionBench.SentBeforeFence(server, 20001).Count);

                amount.SetText("100");
                panel.Donate();
                Assert.AreEqual("", amount.GetText());
                Assert.AreEqual(new[] { "5,100,,," }, UnionBench.SentBeforeFence(server, 20001).Select(UnionBench.Fields).ToArray());
            }
        }

        [Test]
        public void AWarTimeDonationNamesTheLandFirst()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionPanelWidgets.AddTexts(new System.Collections.Generic.Dictionary<int, string> { { 20046, "W{0}" } });
                UnionFundsPanel panel = Panel(union.bench);
                panel.ShowData(Data(5, "Mira"), false);
                panel.amountInput.label.SetText("30");
                UnionBench.Hub.landWarData.Add(6, 2, "Elsewhere");
                UnionBench.Hub.landWarData.Add(5, 1, "Greenvale");
                panel.DonateWithCheck();
                ToastPopup notice = union.bench.root.ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual("WGreenvale", notice.GetText());
                Assert.AreEqual(0, UnionBench.SentBeforeFence(server, 20001).Count, "nothing before the confirmation");
                notice.OnSecondButton();
                Assert.AreEqual(new[] { "5,30,,," }, UnionBench.SentBeforeFence(server, 20001).Select(UnionBench.Fields).ToArray());

                UnionBench.Hub.landWarData.Clear();
                panel.amountInput.label.SetText("31");
                panel.DonateWithCheck();
                Assert.AreEqual(2, UnionBench.SentBeforeFence(server, 20001).Count, "outside a war at once");
            }
        }
    }
}
