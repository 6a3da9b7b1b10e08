// The resource purchase panel and the energy purchase button on the bench: the tiered price, the
// totals of a batch, the bonus line, the confirmation with the price before 10501 and 10502 reach the
// test server, a kind with nothing left sending nothing, the results rising one after the other with
// the badge for a multiplier, and the energy purchase's price, limit and full-energy refusals, the
// same from the energy button, the room lobby's buy button and the copies' one; the activity
// tasks' extra purchase with its own refusals.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Screens.Activity;
using GameScripts.Screens.Common;
using GameScripts.Screens.Copies;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rooms;
using GameScripts.Screens.Shop;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ResourcePurchaseTests
    {
        ItemBench items;

        static GameEventHub Hub { get { return ItemBench.Hub; } }

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            PlayerTables.Instance.levelTable = RewardWidgets.Table(new[] { "id", "level", ResourcePurchasePanel.Amount1Column, ResourcePurchasePanel.Amount2Column },
                                                                   new object[] { 10, 10, 5, 8 });
            foreach (int id in new[] { ResourcePurchasePanel.ConfirmText, EnergyPurchaseButton.ConfirmText })
                FixtureTexts.SetRow(id, "T" + id + "|{0}", 0);
        }

        [TearDown]
        public void Close()
        {
            PlayerTables.Instance.levelTable = null;
            Singleton<ExlTableSet>.instance.configTable005 = null;
            foreach (KeyValuePair<string, object> column in countLimitColumns)
                typeof(ExlColumnIndex005).GetField(column.Key).SetValue(null, column.Value);
            items.Dispose();
        }

        [TestCase(-1, 0)]
        [TestCase(3, 8)]
        [TestCase(4, 10)]
        [TestCase(5, 10)]
        [TestCase(99, 20)]
        [TestCase(199, 100)]
        [TestCase(200, 200)]
        public void TheTierCostByPaidIndex(int index, int price)
        {
            Assert.AreEqual(price, ResourcePurchasePanel.TierCost(index));
        }

        // Limit, used and bonus counts of the two kinds, as the purchase answers set them.
        static void Counters(int limit, int used1, int used2, int bonus1, int bonus2)
        {
            Hub.intK = limit;
            Hub.intJ = used1;
            Hub.intI = used2;
            Hub.intL = bonus1;
            Hub.intN = bonus2;
        }

        static NumberLabel Number(GameObject parent, string name)
        {
            UITextWidget text = RewardWidgets.TextUnder(parent, name);
            var label = text.GameObjectGetter().AddComponentOfType<NumberLabel>();
            label.label = text;
            label.refreshOnStart = false;
            return label;
        }

        static UITextSetter Caption(GameObject parent, string name)
        {
            var setter = UIKitTools.AddChild(parent).AddComponentOfType<UITextSetter>();
            setter.textWidget = RewardWidgets.TextUnder(parent, name);
            return setter;
        }

        ResourcePurchasePanel Panel()
        {
            GameObject holder = items.Child("resource panel");
            holder.SetActive(false);
            var panel = holder.AddComponentOfType<ResourcePurchasePanel>();
            panel.price1Label = Number(holder, "price1");
            panel.amount1Label = Number(holder, "amount1");
            panel.left1Text = RewardWidgets.TextUnder(holder, "left1");
            panel.price2Label = Number(holder, "price2");
            panel.amount2Label = Number(holder, "amount2");
            panel.left2Text = RewardWidgets.TextUnder(holder, "left2");
            panel.buyGroup = UIKitTools.AddChild(holder);
            panel.soldOutText = RewardWidgets.TextUnder(holder, "sold out");
            panel.floatParent = UIKitTools.AddChild(holder);
            panel.critBadge = UIKitTools.AddChild(holder);
            panel.critEffect = UIKitTools.AddChild(holder);
            panel.critDigit = UIKitTools.AddWidget<UIImageWidget>(panel.critBadge);
            panel.buy1Button = Caption(holder, "buy1");
            panel.buy2Button = Caption(holder, "buy2");
            holder.SetActive(true);
            return panel;
        }

        static string[] Line(ResourcePurchasePanel panel)
        {
            return new[] { panel.price1Label.label.GetText(), panel.amount1Label.label.GetText(), panel.left1Text.GetText(), panel.buy1Button.textWidget.GetText() };
        }

        ToastPopup Confirmation(ResourcePurchasePanel panel) { return panel.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Last(); }

        [Test]
        public void TheLinesFollowTheCountersAndBatchMode()
        {
            Counters(10, 7, 10, 0, 0);
            ResourcePurchasePanel panel = Panel();
            Assert.AreEqual(new[] { "10", "5", "3", FixtureTexts.Format(ResourcePurchasePanel.Buy1Text) }, Line(panel), "one purchase at paid index 7");
            Assert.AreEqual(ResourcePurchasePanel.NoneLeft, panel.left2Text.GetText());

            panel.SetBatchMode(true);
            Assert.AreEqual(new[] { "30", "15", "3" }, Line(panel).Take(3).ToArray(), "a batch of the three left");
            Assert.AreEqual(new[] { 3, 0 }, new[] { panel.count1, panel.count2 });

            Counters(10, 7, 10, 2, 0);
            panel.Refresh();
            Assert.AreEqual(new[] { "50", "25", "2", FixtureTexts.Format(ResourcePurchasePanel.BonusText) }, Line(panel), "bonus purchases lower the paid index");

            Counters(10, 10, 10, 0, 0);
            panel.Refresh();
            Assert.IsTrue(panel.soldOutText.GameObjectGetter().activeSelf);
            Assert.IsFalse(panel.buyGroup.activeSelf);
        }

        [Test]
        public void APurchaseIsConfirmedWithItsPriceAndAKindWithNothingLeftSendsNothing()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                Counters(10, 7, 10, 0, 0);
                ResourcePurchasePanel panel = Panel();
                panel.SetBatchMode(true);
                panel.BuyKind1();
                Assert.AreEqual("T" + ResourcePurchasePanel.ConfirmText + "|30", Confirmation(panel).GetText());
                int before = panel.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Length;
                panel.BuyKind2();
                Assert.AreEqual(before, panel.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Length, "kind 2 has nothing left");
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10501), "nothing before the confirmation");
                panel.BuyKind1();
                Confirmation(panel).secondCallback();
                Assert.AreEqual(new[] { "3" }, server.WaitFor(10501, 1).Select(r => r.Field(1)).ToArray());
                Assert.AreEqual(0, Hub.dailyRecord.requestCounter, "counted when the server answers");

                Counters(10, 7, 9, 0, 0);
                panel.SetBatchMode(false);
                panel.BuyKind2();
                Confirmation(panel).secondCallback();
                Assert.AreEqual(new[] { "1" }, server.WaitFor(10502, 1).Select(r => r.Field(1)).ToArray());
                panel.BuyAgain();
                Assert.AreEqual("T" + ResourcePurchasePanel.ConfirmText + "|10", Confirmation(panel).GetText(), "again kind 2, at paid index 9");
            }
        }

        static string[] Floated(ResourcePurchasePanel panel)
        {
            return panel.floatParent.ComponentsInChildren<RisingTextPopup>(true).Select(p => p.GetComponent<UITextWidget>().GetText()).ToArray();
        }

        [Test]
        public void ResultsRiseOneAfterTheOtherAndOnlyAMultiplierPopsTheBadge()
        {
            Counters(10, 0, 0, 0, 0);
            ResourcePurchasePanel panel = Panel();
            var results = new List<SocketStruct112> { new SocketStruct112 { Field1 = 100, Field2 = 1 }, new SocketStruct112 { Field1 = 200, Field2 = 3 }, new SocketStruct112 { Field1 = 300, Field2 = 1 } };
            GameEventHub.UpdateStatusValues(10, 3, 0, 0, new List<SocketStruct112>(), 0, 0);
            Assert.AreEqual(0, Floated(panel).Length, "an answer without results shows nothing");
            GameEventHub.UpdateStatusValues(10, 6, 0, 0, results, 0, 0);
            string kind = FixtureTexts.Format(ResourcePurchasePanel.Result1Text);
            Assert.AreEqual(new[] { kind + " +100" }, Floated(panel));
            Assert.AreEqual(new[] { false, false }, new[] { panel.critBadge.activeSelf, panel.showingCrit });
            Assert.AreEqual(3, Hub.dailyRecord.requestCounter, "the counter takes the answered purchases");

            UnionPanelWidgets.Seconds(0.6);
            Assert.AreEqual(2, Floated(panel).Length);
            Assert.AreEqual(new[] { true, true }, new[] { panel.critBadge.activeSelf, panel.showingCrit }, "the multiplier 3 pops the badge");
            Assert.AreEqual(ResourcePurchasePanel.DigitSpritePrefix + "3", panel.critDigit.GetSpriteName());

            UnionPanelWidgets.Seconds(1.2);
            Assert.AreEqual(new[] { kind + " +100", kind + " +200", kind + " +300" }, Floated(panel));
            Assert.AreEqual(new[] { false, false }, new[] { panel.critBadge.activeSelf, panel.showingCrit });
        }

        // The count-limit table's column positions, named in order for the table built in code.
        readonly Dictionary<string, object> countLimitColumns = new Dictionary<string, object>();

        void NameCountLimitColumns()
        {
            for (int k = 1; k <= 28; k++)
            {
                System.Reflection.FieldInfo column = typeof(ExlColumnIndex005).GetField("column" + k);
                countLimitColumns[column.Name] = column.GetValue(null);
                column.SetValue(null, k - 1);
            }
        }

        // A player with the energy, the title 0 (cap 200), today's purchases (kind 4) and the day's
        // purchase limit of the count-limit table's current row (its fifth column).
        static void Energy(int energy, int purchasesToday, int limit)
        {
            var player = new SocketStruct102 { Field3 = 10 };
            ContractFields.SetSelfStatValue(player, energy);
            Hub.selfInfo = player;
            GameEventHub.SetDayCounts(new List<KeyedCount> { new KeyedCount { key = EnergyPurchaseButton.PurchaseCounter, value = purchasesToday } });
            var names = new Dictionary<string, int>();
            var cells = new object[28];
            for (int k = 1; k <= 28; k++)
            {
                names["column" + k] = k - 1;
                cells[k - 1] = 0;
            }
            cells[0] = 1;
            cells[4] = limit;
            Singleton<ExlTableSet>.instance.configTable005 = new ExlTable(new[] { new ExlRow_kx(cells) }, names);
            Hub.remainingCounts.Rebuild();
        }

        [Test]
        public void TheEnergyPurchaseAsksTheNextPriceWithinTheDaysLimit()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                NameCountLimitColumns();
                var button = items.Child("energy").AddComponentOfType<EnergyPurchaseButton>();
                var lobby = items.Child("lobby").AddComponentOfType<PveRoomLobby>();
                var copies = items.Child("copies").AddComponentOfType<CopyStageListPanel>();
                var buyers = new[]
                {
                    new { name = "energy button", owner = button.GameObjectGetter(), buy = (System.Action)button.OnClick },
                    new { name = "room lobby", owner = lobby.GameObjectGetter(), buy = (System.Action)lobby.OnBuyAttempts },
                    new { name = "copies", owner = copies.GameObjectGetter(), buy = (System.Action)copies.BuyAttempts },
                };
                var cases = new[]
                {
                    new { energy = 50, today = 4, limit = 10, text = "T313|20" },
                    new { energy = 50, today = 5, limit = 10, text = "T313|40" },
                    new { energy = 50, today = 10, limit = 10, text = FixtureTexts.Format(EnergyPurchaseButton.LimitReachedText) },
                    new { energy = 200, today = 10, limit = 10, text = "full" },
                };
                // The full-energy text has a negative id: it takes the table's last row.
                ExlTable texts = ExlTableSet.MessageTable;
                texts.rows[FixtureTexts.LastId - 1] = new ExlRow_kx(new object[] { EnergyPurchaseButton.FullEnergyText, "full", 0, 0 });
                texts.idIndex = null;
                texts.BuildIdIndex();
                foreach (var buyer in buyers)
                {
                    foreach (var c in cases)
                    {
                        Energy(c.energy, c.today, c.limit);
                        buyer.buy();
                        ToastPopup shown = buyer.owner.ComponentsInChildren<ToastPopup>(true).Last();
                        Assert.AreEqual(c.text, shown.GetText(), buyer.name + ", energy " + c.energy + ", today " + c.today + ": at full energy the limit is not looked at");
                    }
                    Energy(50, 4, 10);
                    buyer.buy();
                    buyer.owner.ComponentsInChildren<ToastPopup>(true).Last().secondCallback();
                }
                Assert.AreEqual(buyers.Length, server.WaitFor(10205, buyers.Length).Count, "each confirmation sends the refill's request");
            }
        }

        [Test]
        public void TheExtraPurchaseIsRefusedAtTheDaysLimitOrWithoutUsesLeft()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                NameCountLimitColumns();
                CopyBench.AddText(-25202, "T-25202");
                var tasks = items.Child("activity tasks").AddComponentOfType<ActivityTaskPanel>();
                GameObject owner = tasks.GameObjectGetter();
                Energy(50, 10, 10);
                tasks.BuyExtra();
                Assert.AreEqual("T-25202", owner.ComponentsInChildren<ToastPopup>(true).Last().GetText(), "at the day's limit");
                Energy(50, 5, 10);
                for (int i = 0; i < 10; i++)
                    Hub.remainingCounts.AddUse4();
                tasks.BuyExtra();
                Assert.AreEqual(FixtureTexts.Format(49), owner.ComponentsInChildren<ToastPopup>(true).Last().GetText(), "no use left");
                server.Pump(() => false, 300);
                Assert.IsEmpty(server.Requests().Where(r => r.id == 10205));
                Energy(50, 5, 10);
                tasks.BuyExtra();
                ToastPopup offer = owner.ComponentsInChildren<ToastPopup>(true).Last();
                Assert.AreEqual("T313|40", offer.GetText(), "the sixth purchase's price");
                offer.secondCallback();
                server.WaitFor(10205, 1);
            }
        }
    }
}
