using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class MonsterRankTests
    {
        static ActorObjectPojo_kx Monster(int rank) { return new ActorObjectPojo_kx { ownerRecord = new PlayerPojo_kx { category = rank } }; }

        // (rank, a plate worn, its tint, a boss)
        static readonly object[][] Ranks =
        {
            new object[] { 3, true, MonsterRank.BossTint, true },
            new object[] { 2, true, MonsterRank.EliteTint, false },
            new object[] { 1, false, null, false },
            new object[] { 0, false, null, false },
            new object[] { 4, false, null, false },
        };

        [TestCaseSource("Ranks")]
        public void ElitesAndBossesWearTheirTintAndOnlyTheBossIsOne(int rank, bool plate, object tint, bool boss)
        {
            ActorObjectPojo_kx monster = Monster(rank);
            Color worn;
            Assert.AreEqual(rank, MonsterRank.Of(monster));
            Assert.AreEqual(plate, MonsterRank.Tint(MonsterRank.Of(monster), out worn));
            if (plate)
                Assert.AreEqual((Color)tint, worn);
            Assert.AreEqual(boss, MonsterRank.IsBoss(monster));
        }

        [Test]
        public void AMonsterWithoutARecordIsPlain()
        {
            Assert.AreEqual(0, MonsterRank.Of(null));
            Assert.AreEqual(0, MonsterRank.Of(new ActorObjectPojo_kx()));
        }
    }
}
