using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // Which table an actor's life bar is looked up in: side 2 in its own table in every battle type,
    // the other sides in the general table only in the listed battle types; a missing table gives none.
    [TestFixture]
    public class LifeBarTablesTests
    {
        static PlayerBarRegistry Table(ActorStage stage)
        {
            return stage.Keep((GameObject)Object.Clone(Resources.LoadByPath("battle/ui/overhead bars"))).GetComponent<PlayerBarRegistry>();
        }

        [Test]
        public void SideTwoHasItsOwnTableAndTheOthersTheGeneralOneInTheListedBattleTypes()
        {
            using (var stage = new ActorStage(false))
            {
                var tables = new LifeBarTables();
                Assert.IsNull(tables.ForActor(7, 2, 1), "no side-2 table");
                Assert.IsNull(tables.ForActor(7, 1, 1), "no general table");
                Assert.IsNull(tables.Add(7, "wolf", 3, 1f));
                PlayerBarRegistry sideTwo = Table(stage), generalBars = Table(stage);
                tables.sideTwoBars = sideTwo;
                tables.generalBars = generalBars;
                UIPlayerData_kx opponent = sideTwo.Create(false, 7, "rival", 12, 1f);
                Assert.IsNotNull(tables.Add(7, "wolf", 3, 1f));
                UIPlayerData_kx general = generalBars.LookupByLongKey(7);
                for (int battleType = 0; battleType <= 5; battleType++)
                {
                    bool listed = battleType != 0 && battleType != 4;
                    Assert.IsTrue(IsBar(opponent, tables.ForActor(7, 2, battleType)), "side 2 in type " + battleType);
                    Assert.AreEqual(listed, IsBar(general, tables.ForActor(7, 1, battleType)), "side 1 in type " + battleType);
                }
                Assert.IsNull(tables.ForActor(8, 2, 1), "an actor without a bar");
            }
        }

        static bool IsBar(UIPlayerData_kx bar, IActorLifeBar found)
        {
            var view = found as PlayerDataLifeBar;
            return view != null && view.bar == bar;
        }
    }
}
