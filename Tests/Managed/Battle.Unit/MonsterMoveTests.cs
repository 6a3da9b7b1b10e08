using System;
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class MonsterMoveTests
    {
        // The side-entry move of a monster type: its row's number, else 0.
        [Test]
        public void TheSideEntryMoveIsTheRowsNumberAndOtherwiseNone()
        {
            Action<string> sink = ExlTableLog.sink;
            ExlTableLog.sink = message => {};
            try
            {
                var tables = new BattleTableSet
                {
                    monsterTable = TableFixtures.Indexed(new[] { "id", BattleTableSet.MonsterMoveColumn },
                        new object[] { 1000, 12 }, new object[] { 1001, "7" }, new object[] { 1002, "fast" }, new object[] { 1003, null }),
                };
                var found = new List<int>();
                foreach (int type in new[] { 1000, 1001, 1002, 1003, 1999 })
                    found.Add(tables.MonsterMoveId(type));
                Assert.AreEqual(new[] { 12, 7, 0, 0, 0 }, found.ToArray());
                var noColumn = new BattleTableSet { monsterTable = TableFixtures.Indexed(new[] { "id", "name" }, new object[] { 1000, "wolf" }) };
                Assert.AreEqual(0, noColumn.MonsterMoveId(1000));
            }
            finally
            {
                ExlTableLog.sink = sink;
            }
        }
    }
}
