using System;
using System.Collections.Generic;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class LookupTests
    {
        [Test]
        public void ScansTakeTheFirstMatchAndTheWholeWalksTheLast()
        {
            using (new TableSetScope())
            {
                string[] columns = { "key", "column2", "column3", "column4" };
                TableSetScope.Set.configTable003 = TableFixtures.Indexed(TableFixtures.Table(columns,
                    new object[] { 1, 7, "first", "first b" }, new object[] { 2, 7, "second", "second b" }));
                TableSetScope.Set.configTable030 = TableFixtures.Indexed(TableFixtures.Table(new[] { "id", "column2", "column3", "column4", "column5" },
                    new object[] { 1, 7, 70, "first", "first b" }, new object[] { 2, 7, 71, "second", "second b" }));
                ExlColumnIndexes.ResolveAll();
                Assert.AreEqual("first", ExlColumnIndex003.TextByKeyA(7));
                Assert.AreEqual("first b", ExlColumnIndex003.TextByKeyB(7));
                Assert.AreEqual("second", ExlColumnIndex030.LastTextByKeyA(7));
                Assert.AreEqual("second b", ExlColumnIndex030.LastTextByKeyB(7));
                Assert.AreEqual(70, ExlColumnIndex030.ValueByKey(7));
                Assert.IsNull(ExlColumnIndex003.TextByKeyA(8));
                Assert.AreEqual("", ExlColumnIndex030.LastTextByKeyA(8));
                Assert.AreEqual(0, ExlColumnIndex030.ValueByKey(8));
            }
        }

        [Test]
        public void NoMatchGivesEachFunctionsOwnDefault()
        {
            using (new TableSetScope())
            {
                TableSetScope.Set.configTable031 = TableFixtures.Indexed(TableFixtures.Table(new[] { "column1", "column2" }, new object[] { 1, 5 }));
                TableSetScope.Set.configTable068 = TableFixtures.Indexed(TableFixtures.Table(new[] { "id", "column2", "column3", "column4" },
                    new object[] { 1, 4, 10, 100 }, new object[] { 2, 4, 30, 300 }, new object[] { 3, 4, 20, 200 }));
                TableSetScope.Set.configTable088 = TableFixtures.Indexed(TableFixtures.Table(new[] { "column1", "column2", "column3" }, new object[] { 1, 2, 3 }));
                ExlColumnIndexes.ResolveAll();
                Assert.AreEqual(1, ExlColumnIndex031.LastValueByKey(9));
                Assert.AreEqual(5, ExlColumnIndex031.LastValueByKey(1));
                Assert.IsNull(ExlColumnIndex031.RowByKey(9));
                Assert.AreEqual(-1, ExlColumnIndex068.ValueByTwoKeys(4, 11));
                Assert.AreEqual(300, ExlColumnIndex068.ValueByTwoKeys(4, 30));
                Assert.AreEqual(20, ExlColumnIndex068.SmallestAbove(4, 10));
                Assert.AreEqual(-1, ExlColumnIndex068.SmallestAbove(4, 30), "every candidate at or below the threshold");
                Assert.AreEqual(0, ExlColumnIndex088.ValueByTwoKeys(1, 2), "column 1 holds the second key");
                Assert.AreEqual(3, ExlColumnIndex088.ValueByTwoKeys(2, 1));
            }
        }

        [Test]
        public void BracketsOfAscendingThresholds()
        {
            using (new TableSetScope())
            {
                TableSetScope.Set.configTable046 = TableFixtures.Indexed(TableFixtures.Table(new[] { "key", "column2", "column3", "column4", "column5", "column6" },
                    new object[] { 10, 1, "a10", "b10", "c10", "d10" }, new object[] { 20, 2, "a20", "b20", "c20", "d20" }, new object[] { 30, 3, "a30", "b30", "c30", "d30" }));
                ExlColumnIndexes.ResolveAll();
                var cases = new[] { Tuple.Create(9, -1, "a10"), Tuple.Create(10, 1, "a10"), Tuple.Create(29, 2, "a20"), Tuple.Create(30, 3, "a30"), Tuple.Create(99, 3, "a30") };
                foreach (var c in cases)
                {
                    Assert.AreEqual(c.Item2, ExlColumnIndex046.BracketValue(c.Item1), "value {0}", c.Item1);
                    Assert.AreEqual(c.Item3, ExlColumnIndex046.BracketTextA(c.Item1), "value {0}", c.Item1);
                }
                Assert.AreEqual("d20", ExlColumnIndex046.BracketTextD(25));
            }
        }

        [Test]
        public void TextsByIdAndThePlaceholder()
        {
            using (new TableSetScope())
            {
                ExlColumnIndexes.ResolveAll();
                Assert.IsNull(ExlColumnIndex008.TextOrNull(0), "id 0 does not touch the table");
                Assert.IsNull(ExlColumnIndex008.TextOrNull(5), "no table");
                Assert.IsNull(ExlColumnIndex081.TextA(5));
                string[] columns = { "id", "column2", "column3" };
                TableSetScope.Set.configTable008 = TableFixtures.Indexed(TableFixtures.Table(new[] { "id", "column2" },
                    new object[] { 1, "sword" }, new object[] { 2, "" }, new object[] { 3, ExlTableScan.Placeholder }, new object[] { 4, 1.5f }));
                TableSetScope.Set.configTable103 = TableFixtures.Indexed(TableFixtures.Table(columns, new object[] { 1, 42, "x" }));
                TableSetScope.Set.configTable108 = TableFixtures.Indexed(TableFixtures.Table(columns, new object[] { 1, "one" }, new object[] { 2, null }));
                ExlColumnIndexes.ResolveAll();
                Assert.AreEqual("sword", ExlColumnIndex008.TextOrNull(1));
                Assert.IsNull(ExlColumnIndex008.TextOrNull(2));
                Assert.IsNull(ExlColumnIndex008.TextOrNull(3));
                Assert.AreEqual("1.5", ExlColumnIndex008.TextOrNull(4), "numbers in the invariant form");
                Assert.AreEqual("42", ExlColumnIndex103.TextOrPlaceholder(1));
                Assert.AreEqual(ExlTableScan.Placeholder, ExlColumnIndex103.TextOrPlaceholder(2));
                Assert.AreEqual(new[] { "one", null }, ExlColumnIndex108.AllTexts());
            }
        }

        [Test]
        public void GroupPositionsAndTriples()
        {
            using (new TableSetScope())
            {
                TableSetScope.Set.configTable028 = TableFixtures.Indexed(TableFixtures.Table(new[] { "column1", "column2", "b1", "b2", "b3", "b4", "a1", "a2" }));
                TableSetScope.Set.configTable100 = TableFixtures.Indexed(TableFixtures.Table(new[] { "id", "column2", "column3" },
                    new object[] { 0, 1, 100 }, new object[] { 5, 10, 20 }, new object[] { 6, 15, 30 }));
                ExlColumnIndexes.ResolveAll();
                var cases = new[] { Tuple.Create(0, -1, -1), Tuple.Create(1, 6, 2), Tuple.Create(2, 7, 3), Tuple.Create(3, -1, 4), Tuple.Create(4, -1, 5), Tuple.Create(5, -1, -1) };
                foreach (var c in cases)
                {
                    Assert.AreEqual(c.Item2, ExlColumnIndex028.GroupPositionA(c.Item1), "A {0}", c.Item1);
                    Assert.AreEqual(c.Item3, ExlColumnIndex028.GroupPositionB(c.Item1), "B {0}", c.Item1);
                }
                Assert.AreEqual(1, ExlColumnIndex028.SecondColumn());
                Assert.AreEqual(6, ExlColumnIndex100.TripleInRange(25).first);
                Assert.AreEqual(5, ExlColumnIndex100.TripleInRange(15).first, "the first row in range");
                Assert.IsNull(ExlColumnIndex100.TripleInRange(50), "the row with first 0 never matches");
                Assert.AreEqual(20, ExlColumnIndex100.TripleById(5).third);
                Assert.IsNull(ExlColumnIndex100.TripleAt(3));
            }
        }

        [Test]
        public void ListedValuesParseInvariantDecimalsAndSkipOtherPieces()
        {
            using (new TableSetScope())
            {
                var names = new List<string> { "id" };
                for (int k = 2; k <= 11; k++)
                    names.Add("column" + k);
                object[] row = new object[11];
                row[0] = 1;
                row[7] = "3,,4";
                row[8] = "x,5";
                row[9] = "1.5,-6";
                row[10] = 7;
                TableSetScope.Set.configTable006 = TableFixtures.Indexed(TableFixtures.Table(names.ToArray(), row));
                ExlColumnIndexes.ResolveAll();
                Assert.AreEqual(new[] { 3, 4, 5, -6, 7 }, ExlColumnIndex006.ListedValues());
            }
        }
    }
}
