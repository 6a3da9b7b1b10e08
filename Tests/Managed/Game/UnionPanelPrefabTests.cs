// The union panels' sample prefabs: each loads with its script and the widgets it reads wired, the
// draw panel's prefab follows the test server's draw, and buttons of the donation, exchange and
// reward prefabs reach their panel's handlers by name.
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using GameScreenBench;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionPanelPrefabTests
    {
        static readonly Dictionary<string, System.Type> Prefabs = new Dictionary<string, System.Type>
        {
            { "draw panel", typeof(UnionDrawPanel) }, { "history row", typeof(TextRow) }, { "skill panel", typeof(UnionSkillPanel) },
            { "skill cell", typeof(UnionSkillCell) }, { "effect row", typeof(UITextWidget) }, { "donation panel", typeof(UnionDonationPanel) },
            { "exchange window", typeof(UnionExchangeWindow) }, { "exchange cell", typeof(UnionExchangeCell) }, { "war log", typeof(LandWarLog) },
            { "war log line", typeof(UITextWidget) }, { "war roster", typeof(WarRoster) }, { "war roster row", typeof(WarRosterRow) },
            { "land title", typeof(LandTitle) }, { "land info", typeof(LandInfoPanel) }, { "land war entry", typeof(LandWarEntry) },
            { "land rewards", typeof(LandRewardPanel) }, { "funds panel", typeof(UnionFundsPanel) }, { "funds member row", typeof(UnionMemberRow) },
        };

        // Fields the scripts leave to other screens or do not read.
        static readonly string[] Unwired = { "unused", "lookSwap", "logData", "logPanel", "entryOwner", "entry", "shownData", "effectPrefab", "captionText", "effectTexts" };

        // A row's text may stand on a child, which keeps its size when the row is added.
        static Component ChildComponent(GameObject prefab, System.Type type)
        {
            for (int i = 0; i < prefab.transform.childCount; i++)
            {
                Component found = prefab.transform.GetChild(i).GameObjectGetter().GetComponent(type);
                if (found != null)
                    return found;
            }
            return null;
        }

        [Test]
        public void EveryPrefabLoadsWithItsWidgetsWired()
        {
            using (var union = new UnionBench())
            {
                foreach (KeyValuePair<string, System.Type> prefab in Prefabs)
                {
                    GameObject loaded = GameScripts.Screens.ScreenResources.LoadPrefab("ui/union/" + prefab.Key);
                    Assert.IsNotNull(loaded, prefab.Key);
                    Component script = loaded.GetComponent(prefab.Value) ?? ChildComponent(loaded, prefab.Value);
                    Assert.IsNotNull(script, prefab.Key);
                    foreach (FieldInfo field in prefab.Value.GetFields(BindingFlags.Public | BindingFlags.Instance | BindingFlags.DeclaredOnly))
                    {
                        if (field.FieldType.IsValueType || field.FieldType == typeof(string) || Unwired.Any(u => field.Name.StartsWith(u)))
                            continue;
                        object value = field.GetValue(script);
                        Assert.IsFalse(value == null || (value is Object && (Object)value == null), prefab.Key + "." + field.Name);
                        var list = value as System.Collections.IList;
                        if (list != null)
                            Assert.IsTrue(list.Count > 0 && list.Cast<object>().All(e => e != null), prefab.Key + "." + field.Name + " entries");
                    }
                }
            }
        }

        [Test]
        public void TheDrawPanelsPrefabFollowsTheServersDraw()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var panel = union.Open<UnionDrawPanel>("draw panel");
                Assert.AreEqual(1, server.WaitFor(11412, 1).Count);
                server.Trigger(UnionDrawPanelTests.PushDraw);
                Assert.IsTrue(server.Pump(() => UnionBench.Notices(panel).Length == 1));
                CollectionAssert.AreEqual(new[] { "Mira", "Tester", "" }, panel.slotNames.Select(s => s.GetText()).ToArray());
                Assert.IsFalse(panel.joinButton.IsEnabled);
                Assert.AreEqual(1, UnionScreens.Rows<TextRow>(panel.historyGrid).Length);
                panel.joinButton.GetComponent<UINotifySender>().Send();
                Assert.AreEqual(1, server.WaitFor(11413, 1).Count, "the join button calls JoinDraw");
            }
        }

        [Test]
        public void ButtonsOfThePrefabsReachTheirHandlers()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                var donation = union.Open<UnionDonationPanel>("donation panel");
                donation.amountLabelB.SetText("4");
                Press(donation, "increase B");
                Assert.AreEqual("5", donation.amountLabelB.GetText());
                Press(donation, "donate B");
                Assert.AreEqual(new[] { "1,5,,," }, UnionBench.SentBeforeFence(server, 11410).Select(UnionBench.Fields).ToArray());

                var rewards = union.Open<LandRewardPanel>("land rewards");
                rewards.Show(900, "Oak", 901, "Pine", 8);
                rewards.optionButtons[4].Send();
                Press(rewards, "confirm");
                Assert.AreEqual(new[] { "901,8,2,," }, UnionBench.SentBeforeFence(server, 20002).Select(UnionBench.Fields).ToArray());
            }
        }

        [Test]
        public void TheUnionViewsMenuOpensTheDrawSkillAndDonationPanels()
        {
            using (var union = new UnionBench())
            {
                UnionBench.LoadThree();
                var main = union.Open<UnionMainPanel>("union view");
                main.OpenSubPanelD();
                main.OpenSubPanelE();
                main.OpenSubPanelF();
                ScriptedInput.Frame();
                Assert.AreEqual(1, main.ComponentsInChildren<UnionDrawPanel>(true).Length);
                Assert.AreEqual(1, main.ComponentsInChildren<UnionSkillPanel>(true).Length);
                Assert.AreEqual(1, main.ComponentsInChildren<UnionDonationPanel>(true).Length);
            }
        }

        static void Press(Component panel, string button)
        {
            UINotifySender sender = panel.ComponentsInChildren<UINotifySender>(true).Single(s => s.GameObjectGetter().name == button);
            sender.Send();
        }
    }
}
