// The friends screen: the profile from the own social record, the friend cards in list order, the
// capacity by the player's level, the list request, the tab switches, the channel object, the detail
// request and the ten hub handlers.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Friends;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class FriendPanelTests
    {
        static GameEventHub Hub { get { return FriendBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        static List<GameObject> Cards(FriendPanel panel)
        {
            var cards = new List<GameObject>();
            foreach (Transform child in panel.friendGrid.transform)
                cards.Add(child.GameObjectGetter());
            return cards;
        }

        [Test]
        public void StartShowsTheProfileAndBuildsTheCardsInListOrderWithTheCapacity()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                // Levels fall with the list position, so the sorted list is the list as given.
                FriendBench.SetList(Enumerable.Range(0, 12).Select(i => FriendBench.Entry(100 + i, "f" + i, 50 - i, 1, 1))
                                    .Concat(new[] { FriendBench.Entry(200, "asking", 9, 1, 2) }).ToArray());
                Hub.socialProfile.signature = "";
                FriendPanel panel = friends.Panel();
                panel.Start();
                Assert.AreEqual(1, server.WaitFor(11003, 1).Count, "the list is asked for while the hub does not hold it");
                Assert.AreEqual(1, server.WaitFor(11805, 1).Count, "the friends tab's request");
                Assert.AreEqual(new[] { T(9624), "12345678901", "5", "Lv.19", "Tester", T(1008), "portrait_2", T(4026), T(4027), T(50), T(9021) },
                                new[] { panel.signatureText.GetText(), panel.counterText.GetText(), panel.counterText2.GetText(), panel.levelText.GetText(),
                                        panel.nameText.GetText(), panel.jobText.GetText(), panel.portrait.GetSpriteName(), panel.staticText4026.GetText(),
                                        panel.staticText4027.GetText(), panel.staticText50.GetText(), panel.staticText9021.GetText() });
                Assert.IsTrue(panel.friendsTabObjects[0].activeSelf && !panel.profileTabObjects[0].activeSelf, "the friends tab is shown");
                Assert.IsFalse(panel.friendsTabCollider.enabled || !panel.profileTabCollider.enabled);
                Assert.AreEqual(0, panel.requestGrid.transform.childCount, "request cards come from a fetched list: none yet");
                Assert.AreEqual(new[] { "reward row 01", "reward row 02", "reward row 03" },
                                panel.rewardGrid.transform.Cast<Transform>().Select(t => t.GameObjectGetter().name).ToArray());

                // The list arrives: its event builds the cards.
                Hub.RaiseRosterChanged();
                Assert.AreEqual("12/20", panel.capacityText.GetText(), "12 friends of the 20 that row 20 (level 19 + 1) allows");
                List<GameObject> cards = Cards(panel);
                Assert.AreEqual(Enumerable.Range(0, 12).Select(i => "friend card " + i.ToString("0000")).ToArray(), cards.Select(c => c.name).ToArray());
                Assert.AreEqual(Enumerable.Range(0, 12).Select(i => "f" + i).ToArray(), cards.Select(c => c.GetComponent<FriendCard>().friendName).ToArray());
                float[] ys = cards.Select(c => c.transform.LocalPositionGetter().y).ToArray();
                Assert.AreEqual(ys.OrderByDescending(y => y).ToArray(), ys, "the name-sorted grid keeps the list order (0010 after 0009)");
                Assert.AreEqual(-1100f, ys[11], 0.01f);
                Assert.AreEqual(Enumerable.Range(0, 12).ToArray(), panel.friendCards.Select(c => c.index).ToArray());
                Assert.AreSame(cards[0].transform, panel.firstCardTransform);
            }
        }

        [Test]
        public void AHeldListIsAnnouncedAtOnceAndTheProfileTabOnlyUpdatesTheCapacity()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                GameEventHub.FriendListHeld = true;
                FriendBench.SetList(FriendBench.Entry(45, "Ilse", 12, 0, 2), FriendBench.Entry(42, "Mira", 30, 1, 1));
                FriendPanel panel = friends.Panel();
                panel.Start();
                Assert.AreEqual(1, Cards(panel).Count, "the held list's event built the card");
                Assert.AreEqual(new[] { "request card 01" }, panel.requestGrid.transform.Cast<Transform>().Select(t => t.GameObjectGetter().name).ToArray(),
                                "named by the request's place in the sorted list");
                Assert.AreEqual(1, server.WaitFor(11805, 1).Count, "ShowBoth ends on the friends tab");
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 11003), "no list request with the list held");

                panel.ShowProfileTab();
                Hub.rosterHolder.Field1.Add(FriendBench.Entry(43, "Oswin", 40, 1, 1));
                Hub.RaiseRosterChanged();
                Assert.AreEqual("2/20", panel.capacityText.GetText());
                Assert.AreEqual(new[] { "Mira" }, Cards(panel).Select(c => c.GetComponent<FriendCard>().friendName).ToArray(), "no rebuild on the profile tab");
                Assert.AreEqual(T(FriendPanel.BonusHintTextId), panel.bonusBox.hintText.GetText());
                Assert.IsTrue(panel.bonusBox.bonusButton.activeSelf && !Hub.playerBook.friendBonusFlag, "bonus flag 0 shows the bonus button");
                Hub.socialProfile.bonusFlag = 1;
                panel.ShowProfileTab();
                Assert.IsTrue(!panel.bonusBox.bonusButton.activeSelf && Hub.playerBook.friendBonusFlag);
            }
        }

        [TestCase(19, 7, "1/20", "row 20's number", TestName = "TheCapacityIsRowLevelPlusOne")]
        [TestCase(40, 7, "1/7", "no row 41: the previous capacity", TestName = "AMissingLevelRowKeepsTheCapacity")]
        [TestCase(18, 7, "1/7", "a text cell: the previous capacity", TestName = "ACapacityCellOfAnotherTypeKeepsTheCapacity")]
        [TestCase(40, 0, "1", "no row 41 and no capacity yet: the count alone, not 1/0", TestName = "AnUnknownCapacityIsLeftOut")]
        public void TheCapacityComesFromTheLevelTable(int level, int previous, string shown, string why)
        {
            using (var friends = new FriendBench())
            {
                PlayerTables.Instance.levelTable.GetRow(19).cells[2] = "fifteen";
                Hub.selfInfo = new SocketStruct102 { Field3 = level };
                FriendBench.SetList(FriendBench.Entry(42, "Mira", 30, 1, 1), FriendBench.Entry(45, "Ilse", 12, 1, 2));
                FriendPanel panel = friends.Panel();
                panel.capacity = previous;
                panel.RefreshList();
                Assert.AreEqual(shown, panel.capacityText.GetText(), why);
                Hub.rosterHolder = null;
                panel.RefreshList();
                Assert.AreEqual(FriendTexts.PadDigit, panel.capacityText.GetText(), "no list: the pad digit alone");
            }
        }

        [Test]
        public void TheSampleTablesHoldTheRewardsAndTheCapacities()
        {
            using (new FriendBench())
            {
                PlayerTables.Instance.levelTable = null;
                FriendRewardTable.Instance.table = null;
                Assert.AreEqual(4, FriendRewardTable.Instance.RowCount);
                Assert.AreEqual(100, FriendRewardTable.Instance.Int(FriendRewardTable.Instance.Row(2), FriendRewardTable.AmountColumn));
                Assert.AreEqual(20, FriendCapacity.Read(2, -1), "level 2 reads row 3");
                Assert.AreEqual(33, FriendCapacity.Read(7, -1), "level 7 reads row 8: the levels between 5 and 10 have their rows");
                Assert.AreEqual(-1, FriendCapacity.Read(60, -1), "no row above the top level 60");
            }
        }

        [TestCase("110", true)]
        [TestCase("111", true)]
        [TestCase("112", false)]
        [TestCase(null, false)]
        public void TheChannelObjectShowsForTwoChannels(string channel, bool shown)
        {
            ClientConfig config = Singleton<ClientConfig>.instance;
            KeyValueConfig previous = config.config;
            try
            {
                config.config = new KeyValueConfig();
                if (channel != null)
                    config.config.table[MsgSender.SignInChannelKey] = channel;
                using (var friends = new FriendBench())
                {
                    FriendPanel panel = friends.Panel();
                    panel.channelObject = friends.bench.Child("channel");
                    panel.Start();
                    Assert.AreEqual(shown, panel.channelObject.activeSelf);
                }
            }
            finally
            {
                config.config = previous;
            }
        }

        [Test]
        public void DetailsAreAskedForOtherPlayersOnly()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                FriendPanel panel = friends.Panel();
                panel.RequestPlayerDetail(FriendBench.OwnId);
                panel.RequestPlayerDetail(42);
                Assert.AreEqual(new[] { "42" }, server.WaitFor(12402, 1).Select(r => r.Field(1)).ToArray());
            }
        }

        [Test]
        public void TheTenHubHandlersAreAddedAndRemoved()
        {
            using (var friends = new FriendBench())
            {
                FriendPanel panel = friends.Panel();
                panel.Unsubscribe();
                var events = new[] { "RosterChanged", "FriendListChanged2", "FriendListChanged3", "SignatureChanged", "FriendCounterChanged",
                                     "FriendBonusNotice", "FriendRewardClaimed", "ContactFlagSet", "ContactMarked", "ContactUnmarked" };
                System.Func<string[]> subscribed = () => events.Where(name =>
                {
                    var field = typeof(GameEventHub).GetField(name, System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic);
                    var handlers = field != null ? field.GetValue(Hub) as System.Delegate : null;
                    return handlers != null && handlers.GetInvocationList().Any(h => ReferenceEquals(h.Target, panel));
                }).ToArray();
                Assert.IsEmpty(subscribed());
                panel.Subscribe();
                Assert.AreEqual(events, subscribed());

                GameEventHub.RaiseSignatureChanged("[ff0000]new");
                GameEventHub.RaiseFriendCounterChanged(77);
                Assert.AreEqual(new[] { "[\u200Bff0000]new", "77", "[ff0000]new" },
                                new[] { panel.signatureText.GetText(), panel.counterText.GetText(), Hub.socialProfile.signature }, "the shown signature is escaped");
                panel.Unsubscribe();
                Assert.IsEmpty(subscribed());
                GameEventHub.RaiseFriendCounterChanged(78);
                Assert.AreEqual("77", panel.counterText.GetText());
            }
        }

        [Test]
        public void TheBonusNoticeShowsInTheBoxAndAClaimMarksItsRow()
        {
            using (var friends = new FriendBench())
            {
                FriendPanel panel = friends.Panel();
                panel.Start();
                var bonus = new List<StructReward> { new StructReward { Field1 = 2, Field2 = 40, Field3 = 1 } };
                GameEventHub.RaiseFriendBonusNotice(bonus);
                Assert.AreEqual(1, Hub.socialProfile.bonusFlag);
                Assert.IsFalse(panel.bonusBox.bonusButton.activeSelf);
                Assert.AreEqual(1, panel.GameObjectGetter().ComponentsInChildren<GameScripts.Screens.Notices.ToastPopup>(true).Length, "the bonus dialog");

                // Fewer than three profile objects: logged, the panel's own box serves.
                panel.profileTabObjects.RemoveAt(2);
                panel.bonusBox.bonusButton.SetActive(true);
                GameEventHub.RaiseFriendBonusNotice(bonus);
                Assert.IsFalse(panel.bonusBox.bonusButton.activeSelf);

                Hub.friendRewardStates.Single(s => s.rowIndex == 2).state = 0;
                GameEventHub.RaiseFriendRewardClaimed(new FriendRewardClaim { rowIndex = 2, rewards = bonus });
                FriendRewardRow row = panel.rewardRows[1];
                Assert.AreEqual(new[] { T(3404), "5/5" }, new[] { row.claimText.GetText(), row.progressText.GetText() });
                Assert.IsFalse(row.claimButton.IsEnabled);
                Assert.AreEqual(1, Hub.friendRewardStates.Single(s => s.rowIndex == 2).state);
                GameEventHub.RaiseFriendRewardClaimed(new FriendRewardClaim { rowIndex = 9, rewards = bonus });
                Assert.IsNull(panel.rewardRows[3], "the last place stays empty");
            }
        }
    }
}
