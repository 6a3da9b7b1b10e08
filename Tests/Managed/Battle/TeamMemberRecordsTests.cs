using GameScripts.Battle;
using NUnit.Framework;
using socket_struct;

namespace BattleTests
{
    // Whose info a listed member's record carries: the hub's for the local member of a room battle,
    // the member's own otherwise and in a duel; a member of a class without a row has none.
    [TestFixture]
    public class TeamMemberRecordsTests
    {
        static SocketStruct093 Member(long id, int classValue, int bonus = 0)
        {
            return new SocketStruct093 { Field1 = id, Field2 = "m" + id, Field3 = 7, Field4 = classValue, Field6 = 1, Field7 = 3, Field13 = bonus };
        }

        static TeamMemberRecords Records(int pairedWith = 0) { return new TeamMemberRecords(new ConfigRecordCaches(), item => pairedWith); }

        [Test]
        public void TheLocalMemberOfARoomTakesTheHubsInfoAndEveryOtherRecordTheMembersOwn()
        {
            using (new BattleScene(1, BattleScene.FixtureStage, BattleScene.Player(2)))
            {
                TeamMemberRecords records = Records();
                SocketStruct093 local = Member(5000, 2), other = Member(6000, 0);
                Assert.IsTrue(TeamMemberRecords.IsLocal(local));
                Assert.IsFalse(TeamMemberRecords.IsLocal(other));
                // (record, name, level)
                object[][] cases =
                {
                    new object[] { records.Record(local, true), "Fixture", 12 },
                    new object[] { records.Record(local, false), "m5000", 7 },
                    new object[] { records.Record(other, true), "m6000", 7 },
                    new object[] { records.DuelRecord(local), "m5000", 7 },
                    new object[] { records.DuelRecord(other), "m6000", 7 },
                };
                foreach (object[] c in cases)
                {
                    var record = (PlayerPojo_kx)c[0];
                    Assert.AreEqual(new object[] { c[1], c[2] }, new object[] { record.name, record.GetBarLabelValue() }, (string)c[1]);
                }
                Assert.AreEqual(1, records.Record(other, true).id, "class 0 plays row 1");
                Assert.IsNull(records.Record(Member(6100, 9), true), "class 9 has no row");
                Assert.IsNull(records.DuelRecord(null));
            }
        }

        [Test]
        public void ABonusRowReplacesTheFirstLookAndItsPairedItemTheSecond()
        {
            using (new BattleScene(1, BattleScene.FixtureStage, BattleScene.Player(2)))
            {
                // (bonus row, its paired item, the looks)
                object[][] cases =
                {
                    new object[] { 0, 0, "plain_robe", "swift_boots" },
                    new object[] { 2, 0, "iron_armour", "swift_boots" },
                    new object[] { 2, 1, "iron_armour", "plain_robe" },
                };
                foreach (object[] c in cases)
                {
                    string first, second;
                    Records((int)c[1]).Appearance(Member(6000, 0, (int)c[0]), out first, out second);
                    Assert.AreEqual(new[] { c[2], c[3] }, new[] { first, second }, "bonus " + c[0] + " paired with " + c[1]);
                }
            }
        }
    }
}
