// The activity panel's grant and bonus lists and the grant badge on the screen bench: the grant
// column and its claims, the bonus rows and their claim dialogs with the requests that follow (as
// the test game server decodes them), the bonus texts from the sample tables, and the badge's
// checks and its bonus queries.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens.Activity;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class ActivityGrantTests
    {
        static GameEventHub Hub { get { return ActivityBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }
        static Vector3 At(GameObject target) { return ScreenBench.LocalPosition(target); }

        static GameObject[] Children(GameObject parent)
        {
            var children = new List<GameObject>();
            foreach (Transform child in parent.transform)
                children.Add(child.GameObjectGetter());
            return children.ToArray();
        }

        static ToastPopup LastDialog(ActivityPanel panel) { return panel.noticeParent.ComponentsInChildren<ToastPopup>(true).Last(); }

        static BonusItem Bonus(int id, int state) { return new BonusItem { bonusId = id, state = state }; }

        static string Join(List<StructReward> rewards) { return RewardText.JoinRewards(rewards); }

        [Test]
        public void GrantsFormOneColumnAndEachClaimsItsOwnWay()
        {
            using (var bench = new ActivityBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                ActivityPanel panel = bench.Panel();
                var gold = new List<StructReward> { ActivityBench.Reward(1, 70) };
                GrantTables.Instance.grantTable = RewardWidgets.Table(new[] { "id", "title", "description", "kind", "item", "amount" },
                    new object[] { 41, "first", "", 2, 0, 500 }, new object[] { 7, "pair", "", 3, 5001, 2 });
                Hub.idGrants = new List<IdGrant> { new IdGrant { id = 41, title = "first" }, new IdGrant { id = 42, title = "second" } };
                Hub.keyedGrants = new List<KeyedGrant> { new KeyedGrant { key = "K-1", description = "keyed", rewards = gold } };
                Hub.SetPairGrants(new List<PairGrant> { new PairGrant { firstKey = 7, secondKey = 8, title = "pair" } });

                GameObject[] rows = Children(panel.grantList);
                panel.grantList.transform.parent.GameObjectGetter().SetActive(true);
                Assert.AreEqual(new[] { 0f, -109f, -218f, -327f }, rows.Select(r => At(r).y).ToArray());
                Assert.AreEqual(new[] { 10000, 10000, 20000, 30000 }, rows.Select(r => ActivityBench.Row(r).kind).ToArray());
                GrantRow keyed = rows[2].GetComponent<GrantRow>();
                Assert.AreEqual(new[] { ActivityPanel.KeyedGrantTitle, "keyed", Join(gold), "K-1" }, new[] { keyed.titleText.GetText(), keyed.descText.GetText(), keyed.rewardText.GetText(), keyed.key });
                Assert.AreEqual(42, rows[1].GetComponent<GrantRow>().kind);
                Assert.AreEqual(new[] { Join(new List<StructReward> { ActivityBench.Reward(2, 500) }), "", Join(new List<StructReward> { new StructReward { Field1 = 3, Field2 = 5001, Field3 = 2 } }) },
                    new[] { 0, 1, 3 }.Select(k => rows[k].GetComponent<GrantRow>().rewardText.GetText()).ToArray(),
                    "the grants by id and by pair list what the grant table gives; one the table lacks lists nothing");
                Assert.AreEqual(new[] { 2, 3 }, new[] { panel.keyedRowIndex, panel.pairRowIndex });

                foreach (GameObject row in rows)
                    row.GetComponent<GrantRow>().claimButton.GetComponent<UINotifySender>().Send();
                Assert.AreEqual(new[] { "41", "42" }, server.WaitFor(10505, 2).Select(r => r.Field(1)).ToArray());
                Assert.AreEqual("K-1", server.WaitFor(12102, 1)[0].Field(1));
                BenchRequest pair = server.WaitFor(23000, 1)[0];
                Assert.AreEqual(new[] { "8", "7" }, new[] { pair.Field(1), pair.Field(2) }, "second key first");

                GameEventHub.RaiseIdGrantClaimed(41, gold);
                Assert.AreEqual(new[] { 42 }, Hub.idGrants.Select(g => g.id).ToArray(), "the claimed grant leaves the hub's list");
                Assert.AreEqual(3, Children(panel.grantList).Length);
                Assert.AreEqual(T(9167), LastDialog(panel).titleLabel.GetText());
                GameEventHub.RaiseKeyedGrantClaimed(new KeyedGrantClaim { key = "K-1", rewards = new List<StructReward>() });
                Assert.AreEqual(FixtureTexts.Text(9440, "", Join(gold)), LastDialog(panel).GetText(), "the grant's own rewards");
                GameEventHub.RaisePairGrantClaimed(7, 9, gold);
                Assert.AreEqual(1, Hub.pairGrants.Count, "a claim of no grant removes nothing");
            }
            GrantTables.Instance.grantTable = null;
        }

        [Test]
        public void BonusRowsAreBuiltFromAFullAnswerOnlyAndAClaimedGrandGiftIsHidden()
        {
            using (var bench = new ActivityBench())
            {
                ActivityPanel panel = bench.Panel();
                Hub.activityData = new ActivityData { level = 5 };
                Hub.idGrants = new List<IdGrant> { new IdGrant { id = 41, title = "held" } };
                GameEventHub.RaiseBonusListReceived(-1, new List<BonusItem> { Bonus(4, 1), Bonus(1, 0), Bonus(2, 1), Bonus(9, 0) }, null, 0);
                Assert.AreEqual(new[] { "held" }, Children(panel.grantList).Select(r => r.GetComponent<GrantRow>()).Where(r => r.kind == 41)
                                                      .Select(r => r.titleText.GetText()).ToArray(), "the grants stay beside the bonus 4 row");

                GameObject grand = panel.bonusRows[0];
                Assert.AreSame(panel.grantList.transform, grand.transform.parent);
                Assert.IsFalse(grand.activeSelf, "a claimed bonus 4 row neither draws nor takes touches");
                GameObject[] rows = Children(panel.bonusList);
                Assert.AreEqual(new[] { 0f, -109f, -218f }, rows.Select(r => At(r).y).ToArray(), "the bonus 4 item still counts");
                GrantRow daily = rows[0].GetComponent<GrantRow>(), level = rows[1].GetComponent<GrantRow>(), unknown = rows[2].GetComponent<GrantRow>();
                Assert.AreEqual("[" + T(9428) + "] Daily gift", daily.titleText.GetText());
                Assert.AreEqual(new object[] { T(9424), true }, new object[] { daily.stateText.GetText(), daily.claimButton.IsEnabled });
                Assert.AreEqual(new object[] { "Level gift", T(3404), false }, new object[] { level.titleText.GetText(), level.stateText.GetText(), level.claimButton.IsEnabled });
                Assert.AreEqual(T(4031) + " [30], " + T(4031) + " [15]", level.rewardText.GetText(), "the rules of levels 1-10 and 1-20, apart");
                Assert.AreEqual(new[] { "[" + T(9428) + "] ", "" }, new[] { unknown.titleText.GetText(), unknown.descText.GetText() }, "a bonus without its row");

                var only = new List<BonusItem> { Bonus(1, 1) };
                GameEventHub.RaiseBonusListReceived(0, only, null, 0);
                Assert.AreSame(only, panel.claimableBonuses);
                Assert.AreEqual(3, Children(panel.bonusList).Length, "a claimable answer leaves the rows");
            }
        }

        [Test]
        public void TheTierTextFollowsTheAmountsTier()
        {
            using (var bench = new ActivityBench())
            {
                ActivityPanel panel = bench.Panel();
                foreach (var tierCase in new[] { new { amount = 50L, text = "" }, new { amount = 100L, text = T(3005) + " [50]" }, new { amount = 600L, text = T(3005) + " [80]" }, new { amount = 9000L, text = "" } })
                {
                    ((SocketStruct102)Hub.selfInfo).Field4 = tierCase.amount;
                    Assert.AreEqual(tierCase.text, panel.TierBonusText(), "amount " + tierCase.amount);
                }
                Assert.AreEqual(new[] { -1, 1, 2, 3 }, new[] { 99L, 100L, 1999L, 2000L }.Select(a => TierLookup.TierOfAmount(a)).ToArray());
                Assert.AreEqual("Silver", TierLookup.TierNameOfAmount(600));
            }
        }

        [Test]
        public void ABonusClaimShowsItsDialogThenAsksAgain()
        {
            using (var bench = new ActivityBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                var player = (SocketStruct102)Hub.selfInfo;
                player.Field12 = 9;
                player.Field4 = 600;
                ActivityPanel panel = bench.Panel();
                GameEventHub.RaiseBonusListReceived(-1, new List<BonusItem> { Bonus(1, 0) }, null, 0);
                GrantRow daily = Children(panel.bonusList)[0].GetComponent<GrantRow>();
                panel.bonusList.transform.parent.GameObjectGetter().SetActive(true);
                daily.claimButton.GetComponent<UINotifySender>().Send();
                Assert.AreEqual("1", server.WaitFor(10503, 2)[1].Field(1), "the claim of bonus 1");

                var rewards = new List<StructReward> { ActivityBench.Reward(2, 40) };
                string described = Join(rewards);
                var dialogs = new[]
                {
                    new { type = 1, extra = 0, text = FixtureTexts.Text(6008, "5", described), title = T(9118) },
                    new { type = 2, extra = 7, text = FixtureTexts.Text(6009, "7", described), title = T(9119) },
                    new { type = 3, extra = 0, text = FixtureTexts.Text(6010, "Silver", described), title = T(9120) },
                    new { type = 4, extra = 0, text = FixtureTexts.Text(9168, "", described), title = T(9167) },
                    new { type = 5, extra = 0, text = "", title = "" },
                };
                int sent = 2;
                foreach (var dialog in dialogs)
                {
                    ScriptedInput.Frame();
                    GameEventHub.RaiseBonusListReceived(dialog.type, new List<BonusItem> { Bonus(1, 1) }, rewards, dialog.extra);
                    ToastPopup shown = LastDialog(panel);
                    Assert.AreEqual(new[] { dialog.text, dialog.title }, new[] { shown.GetText(), shown.titleLabel.GetText() }, "type " + dialog.type);
                    Assert.AreEqual(-500f, At(shown.GameObjectGetter()).z);
                    sent += 2;
                    List<BenchRequest> asked = server.WaitFor(10503, sent);
                    Assert.AreEqual(new string[] { null, "-1" }, asked.Skip(sent - 2).Select(r => r.Field(1)).ToArray(), "0 (not sent as a field), then -1");
                }
            }
        }

        [Test]
        public void TheBadgeLightsForLevelBitsBonusesAndGrants()
        {
            using (var bench = new ActivityBench())
            {
                Hub.bonusHolder.doneFlag = 1;
                GrantBadge badge = bench.Badge();
                Assert.AreEqual(GrantBadge.DoneSprite, badge.icon.GetSpriteName());
                Assert.AreEqual(GrantBadge.DoneMessage, badge.button.functionName);
                foreach (var bits in new[] { new { counter = 3, lit = true }, new { counter = 7, lit = false } })
                {
                    Hub.playerCounts = new List<KeyedCount> { new KeyedCount { key = 14, value = bits.counter } };
                    badge.HideMarker();
                    badge.CheckLevelBits();
                    Assert.AreEqual(bits.lit, badge.marker.activeSelf, "counter 14 = " + bits.counter + " at level 3");
                }

                Hub.bonusHolder = new BonusHolder { count = 3, doneFlag = 1 };
                badge.HideMarker();
                badge.CheckBonusList();
                Assert.IsFalse(badge.marker.activeSelf, "done: silent");
                Hub.bonusHolder.doneFlag = 0;
                badge.CheckBonusList();
                Assert.IsTrue(badge.marker.activeSelf, "three bonuses to claim");
                badge.RefreshIcon();
                Assert.AreEqual(new[] { GrantBadge.OpenSprite, GrantBadge.OpenMessage }, new[] { badge.icon.GetSpriteName(), badge.button.functionName });

                GameEventHub.RaiseBonusListReceived(0, new List<BonusItem> { Bonus(1, 1) }, null, 0);
                Assert.IsFalse(badge.marker.activeSelf, "a claimable answer hides first; nothing is found");
                Hub.SetGrantMap(new GrantMap { { 1, new List<GrantRecord> { new GrantRecord { id = 5, state = 1 } } } });
                Assert.IsTrue(badge.marker.activeSelf, "a claimable grant by key");
                GameEventHub.RaiseBonusListReceived(0, new List<BonusItem>(), null, 0);
                Assert.IsTrue(badge.marker.activeSelf, "hidden, then lit again by the grant");
                Hub.grantMap = new GrantMap();
                Hub.SetIdGrants(new List<IdGrant> { new IdGrant { id = 1 } });
                badge.HideMarker();
                Hub.SetKeyedGrants(new List<KeyedGrant>());
                Assert.IsTrue(badge.marker.activeSelf, "a grant collection holds an entry");
            }
        }

        [Test]
        public void RefreshesAskForTheClaimableBonusesOncePerChange()
        {
            using (var bench = new ActivityBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                Hub.bonusHolder.doneFlag = 1;
                Hub.activityData = new ActivityData { stateGroups = new List<ActivityStateGroup>() };
                ActivityPanel panel = bench.Panel();
                GrantBadge badge = bench.Badge();
                for (int frame = 0; frame < 60; frame++)
                {
                    badge.RefreshIcon();
                    panel.RefreshBadge();
                    if (frame == 30)
                        GameEventHub.RaiseBonusListReceived(0, new List<BonusItem>(), null, 0);
                    ScriptedInput.Frame();
                }
                GameEventHub.ClearBonuses();
                badge.RefreshIcon();
                panel.RefreshBadge();
                List<BenchRequest> asked = server.WaitFor(10503, 3);
                Assert.AreEqual(new[] { "-1", null, null }, asked.Select(r => r.Field(1)).ToArray(), "the full list, one claimable query, one after the change");
            }
        }
    }
}
