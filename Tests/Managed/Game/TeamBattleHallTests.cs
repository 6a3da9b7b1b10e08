// The team battle hall: the clock format, replacing and finding teams, the panel opened by each
// state, the detail panel's member places and match panel, and the fighters' battling effects
// placed by their offset cell in front of the fighter's sprite.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.TeamBattles;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TeamBattleHallTests
    {
        [Test]
        public void TheClockShowsHoursMinutesAndSecondsPadded()
        {
            Assert.AreEqual("01:02:05", TeamDetailPanel.FormatClock(3725.5f));
            Assert.AreEqual("10:00:00", TeamDetailPanel.FormatClock(36000f));
            Assert.AreEqual("00:00:00", TeamDetailPanel.FormatClock(0.9f));
        }

        static TeamInfoContract Team(int id, int state, int membership = 0, params long[] memberIds)
        {
            var team = new TeamInfoContract { id = id, state = state, membership = membership, seconds = 90 };
            team.memberIds.AddRange(memberIds);
            return team;
        }

        static TeamHallScreen Hall(RoomBench rooms, int slots)
        {
            GameObject holder = rooms.bench.Child("team hall");
            var hall = holder.AddComponentOfType<TeamHallScreen>();
            hall.teamSlots = Enumerable.Range(0, slots).Select(i => rooms.bench.Child("slot " + i).AddComponentOfType<TeamSlotItem>()).ToArray();
            hall.joinPanel = rooms.bench.Child("join").AddComponentOfType<TeamJoinPanel>();
            hall.introPanel = rooms.bench.Child("intro").AddComponentOfType<TeamIntroPanel>();
            hall.detailPanel = rooms.bench.Child("detail").AddComponentOfType<TeamDetailPanel>();
            hall.detailPanel.matchPanel = rooms.bench.Child("match").AddComponentOfType<TeamMatchPanel>();
            hall.hallOpenMarker = rooms.bench.Child("open marker");
            foreach (Component panel in new Component[] { hall.joinPanel, hall.introPanel, hall.detailPanel })
                panel.GameObjectGetter().SetActive(false);
            return hall;
        }

        [Test]
        public void TeamsAreReplacedAndFoundByMembership()
        {
            using (var rooms = new RoomBench())
            {
                TeamHallScreen hall = Hall(rooms, 3);
                Assert.IsFalse(hall.IsInAnyTeam(), "no list yet");
                hall.OnTeamUpdated(Team(2, 1));
                Assert.IsNull(hall.teams, "an update before the list only shows the slot");
                Assert.AreEqual(2, hall.teamSlots[1].team.id);

                hall.OnTeamList(new List<TeamInfoContract> { Team(1, 0), Team(7, 1), Team(3, 2) });
                Assert.AreEqual(3, hall.teamSlots[2].team.id, "team 7 has no slot; the others are shown");
                hall.OnTeamUpdated(Team(5, 2, 1));
                hall.OnTeamUpdated(Team(1, 4));
                CollectionAssert.AreEqual(new[] { 7, 3, 5, 1 }, hall.teams.Select(t => t.id).ToArray(), "appended; the old team 1 dropped");
                Assert.IsTrue(hall.IsInAnyTeam());

                RoomBench.Hub.memberDirectory.ownId = 70;
                hall.teams[0].members.Add(new TeamMemberContract { playerId = 70, secondValue = TeamMemberContract.NotSet });
                hall.teams[1].members.Add(new TeamMemberContract { playerId = 70, secondValue = 3 });
                string name;
                Assert.IsTrue(hall.FindOtherTeamWithMe(5, out name), "team 3 holds the player with a set value");
                Assert.IsFalse(hall.FindOtherTeamWithMe(3, out name), "team 3 skipped; team 7's value is not set");
            }
        }

        [Test]
        public void EachStateOpensItsPanel()
        {
            using (var rooms = new RoomBench())
            {
                TeamHallScreen hall = Hall(rooms, 3);
                var cases = new[] { new { state = 0, open = "intro" }, new { state = 1, open = "join" }, new { state = 2, open = "detail" }, new { state = 3, open = "detail" },
                                    new { state = 4, open = "detail" }, new { state = 5, open = "intro" }, new { state = 6, open = "detail" }, new { state = 7, open = "" } };
                foreach (var c in cases)
                {
                    foreach (Component panel in new Component[] { hall.joinPanel, hall.introPanel, hall.detailPanel })
                        panel.GameObjectGetter().SetActive(false);
                    hall.OpenTeam(Team(1, c.state, 0, 40), 12f);
                    string open = string.Join(",", new Component[] { hall.joinPanel, hall.introPanel, hall.detailPanel }.Where(p => p.GameObjectGetter().activeSelf)
                                                       .Select(p => p.GameObjectGetter().name).ToArray());
                    Assert.AreEqual(c.open, open, "state " + c.state);
                }
                Assert.AreEqual(12f, hall.detailPanel.remaining);
                hall.OnHallState(1);
                Assert.IsTrue(hall.hallOpenMarker.activeSelf);
                hall.OnHallState(2);
                Assert.IsFalse(hall.hallOpenMarker.activeSelf);
            }
        }

        [Test]
        public void AOneMemberTeamSendsNoSecondMemberToTheMatchPanel()
        {
            using (var rooms = new RoomBench())
            {
                TeamDetailPanel detail = Hall(rooms, 1).detailPanel;
                Assert.DoesNotThrow(() => { detail.Tick(1f); detail.OnActionClick(); }, "nothing to show before the first refresh");
                RoomBench.Hub.memberDirectory.names[40] = "Ada";
                detail.Refresh(Team(1, 4, 0, 40), false, 30f, true);
                detail.Refresh(Team(2, 4, 0, 41, 42), false, 30f, true);
                Assert.AreEqual(1, detail.currentTeam.id, "another team is ignored when only the shown one may refresh");
                detail.OnActionClick();
                TeamMatchPanel match = detail.matchPanel;
                Assert.AreEqual(40, match.firstId);
                Assert.AreEqual(-1, match.secondId);
                Assert.AreEqual("Ada", match.firstName);
                detail.Refresh(Team(2, 4, 0, 41, 42), false, 30f, false);
                Assert.AreEqual(2, detail.currentTeam.id, "switched");
            }
        }

        [Test]
        public void EffectsHangOverTheFighterByItsOffsetAndReplayOneInstance()
        {
            using (var rooms = new RoomBench())
            {
                TeamBattlingEffectTable.fighterTable = RewardWidgets.Table(new[] { "id", TeamBattlingEffectTable.OffsetColumn },
                    new object[] { 1, "12,30" }, new object[] { 2, "1,2,3" });
                try
                {
                    var table = new TeamBattlingEffectTable();
                    var fighters = new List<SpriteRenderer>();
                    for (int i = 0; i < 2; i++)
                    {
                        SpriteRenderer sprite = rooms.bench.Child("fighter " + i).AddComponentOfType<SpriteRenderer>();
                        sprite.depthOrder = 7;
                        fighters.Add(sprite);
                    }
                    table.PlayFor(100, new TeamFighter { display = fighters[0], configId = 1 });
                    table.PlayFor(200, new TeamFighter { display = fighters[1], configId = 2 });
                    TeamBattlingEffectMgr first = table.effects[100];
                    Assert.AreEqual(new Vector3(12f, 80f, 0f), first.TransformGetter().LocalPositionGetter());
                    Assert.AreEqual(new Vector3(-1f, 49f, 0f), table.effects[200].TransformGetter().LocalPositionGetter(), "three parts: no offset");
                    Assert.AreEqual(6, first.effectRenderer.depthOrder, "one step in front of the fighter");
                    Assert.IsNotNull(first.clip);

                    table.StopFor(300);
                    table.StopFor(100);
                    Assert.AreEqual(0, first.spriteAnimation.StateCount, "stopped: no clip left");
                    table.PlayFor(100, new TeamFighter { display = fighters[0], configId = 1 });
                    Assert.AreSame(first, table.effects[100], "the same instance replays");
                    Assert.AreEqual(1, fighters[0].TransformGetter().childCount);
                    Assert.AreEqual(1, first.spriteAnimation.StateCount);

                    Object.DestroyImmediateDefault(first.GameObjectGetter());
                    table.PlayFor(100, new TeamFighter { display = fighters[0], configId = 1 });
                    Assert.IsTrue(table.effects[100] != null, "a destroyed effect is made anew");
                }
                finally
                {
                    TeamBattlingEffectTable.fighterTable = null;
                }
            }
        }
    }
}
