// The attribute refine screen on the item bench: the cap by level and property, the current values,
// the options offered by privilege, the money in 64 bits, the rolled differences, and the keep with
// and without its confirmation against the test game server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Workbench;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class AttributeRefineTests
    {
        static GameEventHub Hub { get { return ItemBench.Hub; } }

        [TearDown]
        public void ForgetTables()
        {
            RefineTables.Instance.optionTable = null;
            RefineTables.Instance.privilegeTable = null;
        }

        static UITextWidget[] Texts(GameObject parent, int count)
        {
            return Enumerable.Range(0, count).Select(i => UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(parent))).ToArray();
        }

        static AttributeRefinePanel Panel(ItemBench bench, int optionsA, int optionsB)
        {
            RefineTables.Instance.optionTable = RewardWidgets.Table(new[] { "id", "label", "price" },
                new object[] { 1, "plain", 100 }, new object[] { 2, "fine", 200 }, new object[] { 3, "rare", 300 }, new object[] { 4, "master", 400 }, new object[] { 5, "extra", 500 });
            RefineTables.Instance.privilegeTable = RewardWidgets.Table(new[] { "id", "optionsA", "optionsB" }, new object[] { 3, optionsA, optionsB });
            Hub.privilegeLevel = 2;
            GameObject holder = bench.Child("attribute refine");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<AttributeRefinePanel>();
            panel.resultGroup = UIKitTools.AddChild(holder);
            panel.moneyText = Texts(holder, 1)[0];
            panel.secondCurrencyText = Texts(holder, 1)[0];
            panel.propertyText = Texts(holder, 1)[0];
            panel.capTexts = Texts(holder, 3);
            panel.currentTexts = Texts(holder, 3);
            panel.differenceTexts = Texts(holder, 3);
            panel.optionPriceTexts = Texts(holder, 4);
            panel.optionLabelTexts = Texts(holder, 4);
            panel.arrows = Enumerable.Range(0, 3).Select(i => RewardWidgets.Button(UIKitTools.AddChild(holder)).GameObjectGetter()).ToArray();
            panel.popupParent = UIKitTools.AddChild(holder);
            panel.floatAnchor = UIKitTools.AddChild(holder);
            panel.sliders = Enumerable.Range(0, 3).Select(i => UIKitTools.AddChild(holder).AddComponentOfType<UIValueSlider>()).ToArray();
            panel.optionSelectorObject = UIKitTools.AddChild(holder);
            panel.optionSelectorObject.AddComponentOfType<RefineOptionSelector>();
            panel.idleButtons = new[] { UIKitTools.AddChild(holder), UIKitTools.AddChild(holder) };
            panel.optionObjects = Enumerable.Range(0, 6).Select(i => UIKitTools.AddChild(holder)).ToList();
            // The confirmation prefab: a popup with its accept and cancel buttons.
            GameObject prefab = bench.Child("confirm prefab");
            prefab.transform.LocalPositionSetter(new Vector3(5f, 6f, -7f));
            UIKitTools.AddChild(prefab).AddComponentOfType<RefineConfirmAccept>().mode = RefineConfirmAccept.KeepMode;
            UIKitTools.AddChild(prefab).AddComponentOfType<RefineConfirmCancel>();
            panel.confirmPrefab = prefab;
            holder.SetActiveRecursively(true);
            // The panel subscribes at its start.
            ScriptedInput.Frame();
            return panel;
        }

        static void Attributes(int a, int b, int c) { Hub.playerHeader = new SocketStruct088 { Field2 = a, Field4 = b, Field6 = c }; }

        static string Texts(UITextWidget[] texts) { return string.Join(",", texts.Select(t => t.GetText()).ToArray()); }

        [Test]
        public void TheCapTakesTheLevelSquaredAndAFifthOfTheProperty()
        {
            Assert.AreEqual(185, AttributeRefinePanel.Cap(52, 10));
            Assert.AreEqual(175, AttributeRefinePanel.Cap(-1, 10), "no state record: -1 / 5 is 0");
            Assert.AreEqual(75, AttributeRefinePanel.Cap(4, 0));
        }

        [Test]
        public void TheScreenShowsTheValuesAgainstTheCapAndTheOfferedOptions()
        {
            using (var bench = new ItemBench())
            {
                Attributes(37, 74, 111);
                AttributeRefinePanel panel = Panel(bench, 1, 0);
                Assert.AreEqual("-1", panel.propertyText.GetText(), "no state 24");
                Assert.AreEqual("175,175,175", Texts(panel.capTexts));
                Assert.AreEqual("37,74,111", Texts(panel.currentTexts));
                Assert.AreEqual(74f / 175f, panel.sliders[1].Value, 1e-4f);
                Assert.AreEqual("100,200,300,400", Texts(panel.optionPriceTexts));
                Assert.AreEqual("plain,fine,rare,master", Texts(panel.optionLabelTexts));
                Assert.AreEqual(new[] { true, true, true, true, false, false }, panel.optionObjects.Select(o => o.activeSelf).ToArray());

                Hub.stateRecords.Add(new KeyedCount { key = AttributeRefinePanel.PropertyStateId, value = 52 });
                Hub.refineRecord.stored = new[] { 0, 37, 0 };
                panel.ShowPanel();
                Assert.AreEqual("52", panel.propertyText.GetText());
                Assert.AreEqual("185,185,185", Texts(panel.capTexts));
                Assert.AreEqual("0,37,0", Texts(panel.currentTexts), "the stored values come first");
                Assert.AreEqual(0.2f, panel.sliders[1].Value, 1e-4f);
            }
        }

        // (optionsA, optionsB) of the privilege row -> the option objects shown.
        [TestCase(1, 0, 4)]
        [TestCase(0, 1, 6)]
        [TestCase(1, 1, 6)]
        [TestCase(0, 0, 0)]
        public void ThePrivilegeRowOffersTheOptions(int optionsA, int optionsB, int shown)
        {
            using (var bench = new ItemBench())
            {
                AttributeRefinePanel panel = Panel(bench, optionsA, optionsB);
                bool[] expected = Enumerable.Range(0, 6).Select(i => i < shown).ToArray();
                Assert.AreEqual(expected, panel.optionObjects.Select(o => o.activeSelf).ToArray());
            }
        }

        [TestCase(-5L, "0")]
        [TestCase(1234L, "1234")]
        [TestCase(3000000000L, "T5208|300000")]
        public void TheMoneyIsShownIn64Bits(long money, string text)
        {
            using (var bench = new ItemBench())
            {
                ((SocketStruct102)Hub.selfInfo).Field12 = money;
                ((SocketStruct102)Hub.selfInfo).Field30 = 9000000000L;
                AttributeRefinePanel panel = Panel(bench, 1, 0);
                panel.ShowMoney();
                Assert.AreEqual(text, panel.moneyText.GetText());
                Assert.AreEqual("T5208|900000", panel.secondCurrencyText.GetText());
            }
        }

        [Test]
        public void ARollShowsItsDifferencesWithTheirColoursAndSigns()
        {
            using (var bench = new ItemBench())
            {
                Attributes(50, 60, 70);
                AttributeRefinePanel panel = Panel(bench, 1, 0);
                GameEventHub.RaiseAttributeRefineResult(new[] { 40, 60, 75 }, false);
                Assert.AreEqual("-10,+0,+5", Texts(panel.differenceTexts));
                Assert.AreEqual(new[] { AttributeRefinePanel.FallingColour, AttributeRefinePanel.RisingColour, AttributeRefinePanel.RisingColour },
                    panel.differenceTexts.Select(t => t.GetColor()).ToArray());
                Assert.AreEqual(new[] { true, false, false }, panel.arrows.Select(a => a.GetComponent<UIStateButton>().IsEnabled).ToArray(), "the falling state");
                Assert.IsTrue(panel.arrows.All(a => a.activeSelf));
                Assert.IsTrue(panel.idleButtons.All(b => b.activeSelf));
                Assert.IsFalse(panel.resultGroup.activeSelf || panel.optionSelectorObject.activeSelf);

                Hub.refineRecord.rolled = new[] { 40, 60, 75 };
                GameEventHub.RaiseAttributeRefineResult(null, true);
                Assert.AreEqual("40,60,75", Texts(panel.currentTexts), "a kept roll becomes the current values");
                Assert.AreEqual(",,", Texts(panel.differenceTexts));
                Assert.IsTrue(panel.resultGroup.activeSelf && panel.optionSelectorObject.activeSelf);
                Assert.IsFalse(panel.idleButtons.Any(b => b.activeSelf));
            }
        }

        [Test]
        public void KeepingAFallingRollAsksFirstAndARisingOneIsSent()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                Attributes(50, 60, 70);
                AttributeRefinePanel panel = Panel(bench, 1, 0);
                GameEventHub.RaiseAttributeRefineResult(new[] { 40, 61, 75 }, false);
                panel.Keep();
                Assert.AreEqual(1, panel.popupParent.transform.childCount, "the confirmation");
                GameObject popup = panel.popupParent.transform.GetChild(0).GameObjectGetter();
                Assert.AreEqual(new Vector3(5f, 6f, -7f), popup.transform.LocalPositionGetter());
                var cancel = popup.SearchComponentInChildren<RefineConfirmCancel>();
                Assert.AreSame(panel.resultGroup, cancel.resultGroup);
                Assert.AreSame(panel.floatAnchor, popup.SearchComponentInChildren<RefineConfirmAccept>().anchor);
                cancel.OnClick();
                Assert.AreEqual(0, panel.popupParent.transform.childCount, "cancelled");
                Assert.IsTrue(panel.optionSelectorObject.activeSelf && panel.resultGroup.activeSelf);
                Assert.IsFalse(panel.arrows.Any(a => a.activeSelf) || panel.idleButtons.Any(b => b.activeSelf));

                panel.Keep();
                panel.popupParent.transform.GetChild(0).GameObjectGetter().SearchComponentInChildren<RefineConfirmAccept>().OnClick();
                Assert.AreEqual(0, panel.popupParent.transform.childCount, "the keep closes the popup");
                Assert.AreEqual(1, server.WaitFor(10207, 1).Count, "sent from the confirmation");
                Assert.AreEqual(1, panel.floatAnchor.transform.childCount, "the kept text");

                GameEventHub.RaiseAttributeRefineResult(new[] { 50, 60, 70 }, false);
                panel.Keep();
                Assert.AreEqual(0, panel.popupParent.transform.childCount, "no confirmation when nothing falls");
                Assert.AreEqual(2, server.WaitFor(10207, 2).Count);
                Assert.AreEqual(2, panel.floatAnchor.transform.childCount);
            }
        }

        [Test]
        public void TheOptionTogglesChooseTheRollsOption()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                RefineTables.Instance.optionTable = RewardWidgets.Table(new[] { "id", "label", "price" }, new object[] { 1, "plain", 100 }, new object[] { 2, "fine", 200 });
                var selector = bench.Child("selector").AddComponentOfType<RefineOptionSelector>();
                var toggle = bench.Child("toggle 2").AddComponentOfType<RefineOptionToggle>();
                toggle.selector = selector;
                toggle.optionNumber = 2;
                Assert.IsFalse(selector.HasSelection());
                ScriptedInput.Frame();
                Assert.AreEqual(1, selector.optionNumber, "a starting toggle chooses option 1");
                toggle.OnClick();
                selector.RequestRoll();
                Assert.AreEqual(200, selector.chosenPrice);
                Assert.AreEqual("2", server.WaitFor(10206, 1)[0].Field(1));
            }
        }

        [Test]
        public void TheSampleScreenRollsAndConfirmsAFallingKeep()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                Attributes(50, 60, 70);
                Hub.privilegeLevel = 0;
                GameObject screen = UIKitTools.AddChild(bench.bench.root, GameScripts.Screens.ScreenResources.LoadPrefab("ui/workbench/attribute refine"));
                ScriptedInput.Frame();
                var panel = screen.GetComponent<AttributeRefinePanel>();
                Assert.AreEqual("50,60,70", Texts(panel.currentTexts));
                Assert.AreEqual("1000,5000,20000,100000", Texts(panel.optionPriceTexts), "the sample's refine options");
                Assert.AreEqual(4, panel.optionObjects.Count(o => o.activeSelf), "privilege row 1 offers the first four");
                var selector = panel.optionSelectorObject.GetComponent<RefineOptionSelector>();
                Assert.AreEqual(1, selector.optionNumber, "the toggles chose option 1");
                selector.RequestRoll();
                Assert.AreEqual("1", server.WaitFor(10206, 1)[0].Field(1));
                Assert.AreEqual(1000, selector.chosenPrice);

                GameEventHub.RaiseAttributeRefineResult(new[] { 49, 60, 80 }, false);
                panel.Keep();
                RefineConfirmAccept accept = panel.popupParent.SearchComponentInChildren<RefineConfirmAccept>();
                Assert.IsNotNull(accept, "the sample confirmation");
                Assert.AreSame(panel.floatAnchor, accept.anchor);
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10207));
                accept.OnClick();
                Assert.AreEqual(1, server.WaitFor(10207, 1).Count);
                Assert.IsNull(panel.popupParent.SearchComponentInChildren<RefineConfirmAccept>(), "the popup went");
            }
        }
    }
}
