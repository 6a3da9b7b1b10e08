// Friend cards (the offline mark, the signature, the two pulses, the click and the menu button),
// request cards (accept against the capacity, decline, the request popup of the same requester only)
// and reward rows by their state record.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens.Friends;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FriendCardTests
    {
        static GameEventHub Hub { get { return FriendBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        static FriendCard Card(FriendBench friends) { return friends.CardTemplate().GetComponent<FriendCard>(); }

        [TestCase(1, "", 0f, true, TestName = "AnOnlineFlaggedFriendIsPlainAndHighlighted")]
        [TestCase(0, "[9a9a9a]", 0.5f, false, TestName = "AnOfflineFriendIsGreyCoveredAndNeverHighlighted")]
        [TestCase(2, "[9a9a9a]", 0.5f, false, TestName = "AnyStateButOneIsOffline")]
        public void TheCardShowsTheFriendByOnlineState(int online, string mark, float cover, bool highlighted)
        {
            using (var friends = new FriendBench())
            {
                FriendCard card = Card(friends);
                card.Setup(42, "Mi[ra", 3, 1, 30, online, 9876543210L, "", 1, 0);
                Assert.AreEqual(new[] { mark + "Mi[\u200Bra", mark + "Lv.30", mark + T(9607) + " 9876543210", mark + T(9598), mark + T(9624) },
                                new[] { card.nameText.GetText(), card.levelText.GetText(), card.powerText.GetText(), card.captionText.GetText(),
                                        card.signatureText.GetText() }, "the name escaped, the empty signature as text 9624");
                Assert.AreEqual("portrait_3", card.portrait.GetSpriteName());
                Assert.AreEqual(cover, card.offlineCover.GetColor().a);
                Assert.AreEqual(highlighted, card.highlightMarker.GameObjectGetter().activeSelf);
                Assert.AreEqual(highlighted, card.pulseHighlight);
                Assert.IsTrue(card.seenMark.GameObjectGetter().activeSelf && card.pulseSeen, "action-B flag 0 shows the seen mark");
                Assert.IsFalse(card.subMenu.GameObjectGetter().activeSelf);
                card.Setup(42, "Mira", 3, 1, 30, online, 1, "on a [b]road", 1, -1);
                Assert.AreEqual(mark + "on a [\u200Bb]road", card.signatureText.GetText());
                Assert.IsFalse(card.seenMark.GameObjectGetter().activeSelf || card.pulseSeen);
            }
        }

        [Test]
        public void TheHighlightPulsesBetweenOneAndATenthAtTwoPerSecond()
        {
            using (var friends = new FriendBench())
            {
                FriendCard card = Card(friends);
                card.Setup(42, "Mira", 3, 1, 30, 1, 1, "", 1, 0);
                card.highlight.SetColor(new Color(1f, 1f, 1f, 1f));
                var alphas = new List<float>();
                float seconds = 0f;
                while (!card.highlightPulse.rising && seconds < 2f)
                {
                    card.Step(0.05f);
                    seconds += 0.05f;
                    alphas.Add(card.highlight.GetColor().a);
                }
                Assert.AreEqual(0.45f, seconds, 0.051f, "1.0 to 0.1 at 2 per second");
                Assert.AreEqual(0.1f, alphas.Last(), 0.101f);
                Assert.AreEqual(0.9f, alphas[0], 0.0001f);
                seconds = 0f;
                while (card.highlightPulse.rising && seconds < 2f)
                {
                    card.Step(0.05f);
                    seconds += 0.05f;
                }
                Assert.AreEqual(0.45f, seconds, 0.051f, "and back to 1.0");
                Assert.GreaterOrEqual(card.highlight.GetColor().a, 1f);
                Color seen = card.seenMark.GetColor();
                Assert.AreEqual(new[] { 1f, 0f, 0f }, new[] { seen.r, seen.g, seen.b }, "the seen mark pulses red");
                Assert.AreEqual(card.highlight.GetColor().a, seen.a, 0.0001f, "at the same pace");
            }
        }

        [Test]
        public void AClickSelectsTheFriendAndTheMenuButtonSlidesTheMenuIn()
        {
            using (var friends = new FriendBench())
            {
                FriendBench.SetList(FriendBench.Entry(42, "Mira", 30, 1, 1), FriendBench.Entry(43, "Oswin", 20, 1, 1));
                FriendPanel panel = friends.Panel();
                panel.RefreshList();
                FriendCard mira = panel.friendCards[0], oswin = panel.friendCards[1];
                oswin.OnClick();
                mira.OnClick();
                Assert.AreEqual(42, Hub.playerBook.selectedFriendId);
                Assert.IsTrue(mira.subMenu.GameObjectGetter().activeSelf && !oswin.subMenu.GameObjectGetter().activeSelf, "only the clicked card's menu stays open");
                Assert.AreSame(panel.cardMenu, mira.GetComponent<UITargetHider>().target);
                Assert.AreSame(panel.friendGrid.transform, mira.GetComponent<UIDragObject>().target);

                mira.OnMenuButton();
                Assert.AreEqual(new object[] { "Mira", 42L, false }, new object[] { panel.selectedName, panel.selectedId, panel.selectedFlag });
                Assert.IsTrue(panel.cardMenu.activeSelf);
                var menu = panel.cardMenu.SearchComponentInChildren<FriendActionMenu>();
                Assert.AreEqual(42L, menu.targetId);
                Assert.AreSame(panel.GameObjectGetter(), menu.owner);
                var slide = panel.cardMenu.GetComponent<UIPositionTransition>();
                Assert.AreEqual(new Vector3(5f, FriendPanel.MenuY, 0f), slide.toValue);
                Assert.AreEqual(new object[] { 0.15f, EasingMethod.EaseOut }, new object[] { slide.duration, slide.method });
            }
        }

        [Test]
        public void AcceptingAtFullCapacityKeepsTheCardAndClosesOnlyItsOwnPopup()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                FriendBench.SetList(Enumerable.Range(0, 20).Select(i => FriendBench.Entry(100 + i, "f" + i, 10, 1, 1))
                                    .Concat(new[] { FriendBench.Entry(45, "Ilse", 12, 0, 2), FriendBench.Entry(46, "Bo", 3, 1, 2) }).ToArray());
                GameObject grid = friends.bench.Child("requests");
                grid.AddComponentOfType<UIGridLayout>();
                var cards = new[] { 45, 46 }.Select(id =>
                {
                    GameObject made = UIKitTools.AddChild(grid, friends.RequestCardTemplate());
                    var card = made.GetComponent<FriendRequestCard>();
                    card.Setup(id, id == 45 ? "Ilse" : "Bo", 4, 0, 12, id == 45 ? 0 : 1, 3000, 8);
                    return card;
                }).ToArray();
                Assert.AreEqual(new[] { "[9a9a9a]Ilse", "[9a9a9a]Lv.12", "[9a9a9a]" + T(9607) + " 3000", "[9a9a9a]" + T(9602) },
                                new[] { cards[0].nameText.GetText(), cards[0].levelText.GetText(), cards[0].powerText.GetText(),
                                        cards[0].captionText.GetText() });
                Assert.IsNull(cards[0].requestValueText, "the sample's card shows no bare request value");
                Assert.AreEqual(0.5f, cards[0].offlineCover.GetColor().a);

                // The shown popup is Bo's: accepting Ilse's request leaves it open.
                GameObject popupObject = friends.bench.Child(FriendRequestPopup.PopupName);
                var popup = popupObject.AddComponentOfType<FriendRequestPopup>();
                popup.SetRequest(FriendBench.Hub.rosterHolder.Field1.Last());
                Hub.contactRoster.pending.Add(popup.request);
                cards[0].OnAccept();
                BenchRequest reply = server.WaitFor(11008, 1).Single();
                Assert.AreEqual(new[] { "Ilse", "1" }, new[] { reply.Field(1), reply.Field(2) });
                Assert.AreEqual(new[] { 20, 20 }, new[] { cards[0].friendCount, cards[0].capacity });
                Assert.IsTrue(cards[0] != null, "a full list keeps the card");
                Assert.AreEqual(1, Hub.contactRoster.pending.Count, "the other requester's popup stays, its request pending");

                // One friend more than the capacity still reads as full.
                Hub.rosterHolder.Field1.Add(FriendBench.Entry(120, "f20", 10, 1, 1));
                Assert.IsTrue(cards[0].IsFriendListFull());
                Hub.rosterHolder.Field1.RemoveRange(0, 2);
                Assert.IsFalse(cards[0].IsFriendListFull(), "19 of 20");

                // Declining Bo's request closes Bo's popup (dismissing it) and the card; one reply only.
                cards[1].OnDecline();
                reply = server.WaitFor(11008, 2)[1];
                Assert.AreEqual(new[] { "Bo", null }, new[] { reply.Field(1), reply.Field(2) });
                Assert.IsEmpty(Hub.contactRoster.pending);
                Assert.IsTrue(cards[1] == null && grid.transform.childCount == 1, "the declined card is gone at once");
                ScriptedInput.Frame();
                Assert.IsTrue(popupObject == null);
                server.Pump(() => false, 200);
                Assert.AreEqual(2, server.Requests().Count(r => r.id == 11008), "the closed popup sent no second reply");
            }
        }

        [Test]
        public void TheRewardBookCountsFriendsAndKeepsClaimedRows()
        {
            using (new FriendBench())
            {
                FriendBench.SetList(Enumerable.Range(0, 5).Select(i => FriendBench.Entry(100 + i, "f" + i, 10, 1, 1))
                                    .Concat(new[] { FriendBench.Entry(45, "Ilse", 12, 1, 2) }).ToArray());
                var kept = new List<StructReward> { new StructReward { Field1 = 2, Field2 = 50 } };
                Hub.friendRewardStates = new List<FriendRewardState> { new FriendRewardState { rowIndex = 1, state = 1, rewards = kept } };
                FriendRewardBook.Rebuild(Hub);
                Assert.AreEqual(new[] { "1 1 1", "2 5 0", "3 5 2" }, Hub.friendRewardStates.Select(r => r.rowIndex + " " + r.progress + " " + r.state).ToArray(),
                                "five friends (the request is none): row 1 stays claimed, row 2 is claimable, row 3 waits for ten");
                Assert.AreSame(kept, Hub.friendRewardStates[0].rewards);
            }
        }

        [Test]
        public void RewardRowsFollowTheirStateRecord()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                FixtureTexts.SetRow(FriendRewardRow.DescriptionTextId, "T9611|{0}|{1}", 0);
                Hub.friendRewardStates = new List<FriendRewardState>
                {
                    new FriendRewardState { rowIndex = 1, progress = 1, state = 0 },
                    new FriendRewardState { rowIndex = 2, progress = 3, state = 2 },
                    new FriendRewardState { rowIndex = 3, progress = 0, state = 1 },
                };
                var rows = Enumerable.Range(1, 4).Select(i =>
                {
                    var row = UIKitTools.AddChild(friends.bench.root, friends.RewardRowTemplate()).GetComponent<FriendRewardRow>();
                    row.progressText.SetText("as made");
                    row.claimText.SetText("as made");
                    ExlRow_kx tableRow = FriendRewardTable.Instance.Row(i) ?? new ExlRow_kx(new object[] { i, 2, 20 });
                    row.Setup(tableRow, i);
                    return row;
                }).ToArray();
                var shown = rows.Select(r => new[] { r.claimButton.GameObjectGetter().activeSelf.ToString(), r.claimButton.IsEnabled.ToString(),
                                                     r.claimText.GetText(), r.progressText.GetText(), r.descriptionText.GetText() }).ToArray();
                Assert.AreEqual(new[] { "True", "True", T(9424), "1/1", "T9611|1|50" }, shown[0], "state 0: claimable");
                Assert.AreEqual(new[] { "False", "True", "as made", "3/5", "T9611|5|100" }, shown[1], "an other state: the progress, no button");
                Assert.AreEqual(new[] { "True", "False", T(3404), "10/10", "T9611|10|300" }, shown[2], "state 1: claimed");
                Assert.AreEqual(new[] { "True", "True", "as made", "as made", "T9611|2|20" }, shown[3], "no record: as made");
                Assert.AreEqual(new[] { 1, 2, 3, 4 }, rows.Select(r => r.indexHolder.key).ToArray());
                rows[0].OnClaimButton();
                Assert.AreEqual("1", server.WaitFor(11011, 1).Single().Field(1));
            }
        }
    }
}
