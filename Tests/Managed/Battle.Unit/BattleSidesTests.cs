using System.Collections.Generic;
using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class BattleSidesTests
    {
        // A side of actors whose alive flags are given; null for no side at all; a null entry stands for a gone actor.
        static Dictionary<long, ActorObjectPojo_kx> Side(params bool?[] alive)
        {
            if (alive == null)
                return null;
            var side = new Dictionary<long, ActorObjectPojo_kx>();
            for (int i = 0; i < alive.Length; i++)
                side[i + 1] = alive[i].HasValue ? new ActorObjectPojo_kx { alive = alive[i].Value } : null;
            return side;
        }

        // (players, monsters, time runs, players down, monsters down)
        static readonly object[][] Cases =
        {
            new object[] { new bool?[] { true }, new bool?[] { false, true }, true, false, false },
            new object[] { new bool?[] { false, true }, new bool?[] { false, null }, true, false, true },
            new object[] { new bool?[] { true }, new bool?[0], true, false, true },
            new object[] { new bool?[] { true }, null, true, false, true },
            // a monster standing when the time is up does not keep the monsters up
            new object[] { new bool?[] { true }, new bool?[] { true }, false, false, true },
            new object[] { new bool?[] { false, null }, new bool?[] { true }, true, true, true },
            new object[] { null, new bool?[] { true }, true, true, true },
        };

        [TestCaseSource("Cases")]
        public void ASideIsDownWhenNoneOfItStands(bool?[] players, bool?[] monsters, bool timeRuns, bool playersDown, bool monstersDown)
        {
            bool playersAreDown, monstersAreDown;
            BattleSides.Down(Side(players), Side(monsters), timeRuns, out playersAreDown, out monstersAreDown);
            Assert.AreEqual(new[] { playersDown, monstersDown }, new[] { playersAreDown, monstersAreDown });
        }
    }
}
