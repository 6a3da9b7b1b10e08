using System.IO;
using System.Linq;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class RowIndexTests
    {
        // Table No. 27 as the table tool reads it: a repeated key, an empty key cell and a row that
        // ends before its key column.
        const string Table =
            "id\tcolumn2\tcolumn3\trowKey\n" +
            "int\tint\ttext\tint\n" +
            "1\t10\tFirst\t101\n" +
            "2\t20\tSecond\t102\n" +
            "3\t30\tRepeat\t101\n" +
            "4\t40\tNo key\t\n" +
            "5\t50\n" +
            "6\t60\tSixth\t106\n";

        [Test]
        public void TheIndexKeepsTheFirstRowOfAKeyAndLogsTheRowsItLeavesOut()
        {
            string file = Path.GetTempFileName();
            using (var scope = new TableSetScope())
            {
                File.WriteAllText(file, Table);
                ExlRowIndex index = TableSetScope.Set.rowIndex;
                ExlRow_kx row;
                Assert.IsFalse(index.TryGetRow(101, out row), "nothing before Build");
                Assert.IsNull(row);

                TableSetScope.Set.configTable027 = TableTool.TextTable.Read(file);
                ExlColumnIndexes.Resolve(27);
                index.Build();
                CollectionAssert.AreEquivalent(new[] { 101, 102, 106 }, index.map.Keys);
                Assert.IsTrue(index.TryGetRow(101, out row));
                Assert.AreEqual("First", row.GetCell(2), "the first row of a repeated key");
                Assert.IsTrue(index.TryGetRow(106, out row), "rows after the bad ones are indexed");
                CollectionAssert.AreEqual(new[]
                {
                    "Row index: row 2 of table No. 27 repeats the key 101; the first row is kept",
                    "Row index: row 3 of table No. 27 has no integer key and is left out",
                    "Row index: row 4 of table No. 27 has no integer key and is left out",
                }, scope.logged.Where(line => line.StartsWith("Row index")));

                TableSetScope.Set.configTable027 = null;
                index.Build();
                CollectionAssert.IsEmpty(index.map, "an absent table empties the index");
            }
            File.Delete(file);
        }
    }
}
