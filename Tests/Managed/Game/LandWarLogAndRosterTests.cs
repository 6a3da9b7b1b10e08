// The land war log (lines last first, lines of the same log appended, others ignored, the texts by
// line type), the war roster (the player's union only, the roster order with ties, the action button
// by position and mode, the action request 20108 on the test server) and the effect spawner.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class LandWarLogAndRosterTests
    {
        static StructLandWarLogLine Line(int type, params string[] texts)
        {
            var line = new StructLandWarLogLine { Field1 = type };
            line.Field2.AddRange(texts);
            return line;
        }

        static LandWarLog Log(ScreenBench bench)
        {
            GameObject holder = bench.Child("war log");
            var log = holder.AddComponentOfType<LandWarLog>();
            log.lineGrid = UIKitTools.AddChild(holder);
            log.lineGrid.AddComponentOfType<UIGridLayout>();
            log.linePrefab = bench.Child("line");
            log.linePrefab.AddComponentOfType<UITextWidget>();
            log.linePrefab.AddComponentOfType<UIDragObject>();
            return log;
        }

        static string[] Lines(LandWarLog log) { return UnionScreens.Rows<UITextWidget>(log.lineGrid).Select(t => t.GetText()).ToArray(); }

        [Test]
        public void TheLogShowsItsLinesLastFirstAndAppendsOnlyItsOwnLines()
        {
            using (var union = new UnionBench())
            {
                UnionPanelWidgets.AddTexts(new Dictionary<int, string> { { 20054, "A{0}{1}{2}{3}" }, { 20056, "C{0}{1}{2}" } });
                LandWarLog log = Log(union.bench);
                Assert.AreEqual(-1, log.logId);
                var data = new S2CStructLandWarLog { Field1 = 12 };
                data.Field2.AddRange(new[] { Line(1, "a", "b", "c", "d"), Line(3, "x", "y", "z"), Line(9, "q") });
                log.Show(data);
                CollectionAssert.AreEqual(new[] { "", "Cxyz", "Aabcd" }, Lines(log), "C, B, A; type 9 gives the empty text");
                Assert.IsTrue(UnionScreens.Rows<UIDragObject>(log.lineGrid).All(d => d.target == log.lineGrid.transform));

                log.OnLogLine(new S2CStructLandWarLogLine { Field1 = 13, Field2 = Line(1, "n", "o", "p", "e") });
                Assert.AreEqual(3, Lines(log).Length, "another log's line is ignored");
                log.OnLogLine(new S2CStructLandWarLogLine { Field1 = 12, Field2 = Line(3, "1", "2", "[ff0000]") });
                Assert.AreEqual("C12[\u200Bff0000]", Lines(log).Last(), "appended, the server's text shown as text");

                log.Show(null);
                Assert.AreEqual(4, Lines(log).Length, "no data changes nothing");
                log.Show(new S2CStructLandWarLog { Field1 = 14 });
                Assert.AreEqual(0, Lines(log).Length, "an empty list empties the log");
                Assert.AreEqual(14, log.logId);
            }
        }

        static StructWarRosterEntry Entry(long player, string name, long union, long score, int position, int sortNumber)
        {
            return new StructWarRosterEntry { Field1 = new StructWarParticipant { Field1 = name, Field2 = (int)player * 10, Field3 = sortNumber, Field4 = player },
                                              Field2 = union, Field3 = score, Field4 = position };
        }

        [Test]
        public void TheRosterOrderIsTotalWithTiesBrokenByPlayerId()
        {
            StructWarRosterEntry a = Entry(5, "a", 1, 100, 1, 3), b = Entry(4, "b", 1, 100, 1, 3), c = Entry(6, "c", 1, 100, 1, 4),
                                 d = Entry(7, "d", 1, 200, 1, 0), e = Entry(8, "e", 1, 0, 3, 0);
            var cases = new[]
            {
                new { x = a, y = a, order = 0 },  // itself: equal
                new { x = a, y = b, order = 1 },  // three-way tie: the lower player id first
                new { x = b, y = a, order = -1 },
                new { x = c, y = a, order = -1 }, // the higher sorting number
                new { x = d, y = c, order = -1 }, // the higher score
                new { x = e, y = d, order = -1 }, // the higher position
                new { x = d, y = e, order = 1 },
            };
            foreach (var t in cases)
                Assert.AreEqual(t.order, System.Math.Sign(WarRosterOrder.Compare(t.x, t.y)), t.x.Field1.Field1 + " against " + t.y.Field1.Field1);
            var list = new List<StructWarRosterEntry> { a, c, b, e, d, b, a };
            list.Sort(WarRosterOrder.Compare);
            CollectionAssert.AreEqual(new[] { "e", "d", "c", "b", "b", "a", "a" }, list.Select(x => x.Field1.Field1).ToArray());
        }

        static WarRoster Roster(ScreenBench bench)
        {
            GameObject holder = bench.Child("war roster");
            var roster = holder.AddComponentOfType<WarRoster>();
            roster.rowGrid = UIKitTools.AddChild(holder);
            roster.countLabel = UnionPanelWidgets.Text(holder, "count");
            GameObject row = bench.Child("roster row");
            var script = row.AddComponentOfType<WarRosterRow>();
            script.nameLabel = UnionPanelWidgets.Text(row, "name");
            script.numberLabel = UnionPanelWidgets.Text(row, "number");
            script.positionLabel = UnionPanelWidgets.Text(row, "position");
            script.scoreLabel = UnionPanelWidgets.Text(row, "score");
            script.actionButton = UIKitTools.AddChild(row);
            roster.rowPrefab = row;
            return roster;
        }

        static string Row(WarRosterRow row)
        {
            return string.Join(",", new[] { row.nameLabel.GetText(), row.numberLabel.GetText(), row.positionLabel.GetText(), row.scoreLabel.GetText(),
                                            row.actionButton.activeSelf ? "button" : "-" });
        }

        [Test]
        public void TheRosterListsThePlayersUnionInOrderWithActionsForOfficersInMode3()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionPanelWidgets.AddTexts(20061, 20062);
                UnionBench.LoadThree();
                var participants = new Dictionary<long, StructWarRosterEntry>
                {
                    { 7, Entry(UnionBench.OwnId, "Tester", 900, 50, 3, 1) },
                    { 42, Entry(42, "Mira", 900, 80, 2, 1) },
                    { 43, Entry(43, "Oswin", 900, 80, 0, 1) },
                    { 44, Entry(44, "Kai", 900, 80, 0, 1) },
                    { 60, Entry(60, "Stranger", 901, 999, 3, 9) },
                };
                WarRoster roster = Roster(union.bench);
                roster.Show(participants, 5, 3);
                CollectionAssert.AreEqual(new[]
                {
                    "Tester,70," + WarRosterRow.OfficerPrefix + UnionPanelWidgets.Raw(3206) + WarRosterRow.Suffix + ",50,-",
                    "Mira,420," + WarRosterRow.OfficerPrefix + UnionPanelWidgets.Raw(3237) + WarRosterRow.Suffix + ",80,button",
                    "Oswin,430," + UnionPanelWidgets.Raw(20062) + ",80,button",
                    "Kai,440," + UnionPanelWidgets.Raw(20062) + ",80,button",
                }, roster.Rows().Select(Row).ToArray(), "the other union's member is left out; Oswin and Kai tie and go by player id");
                Assert.AreEqual("4", roster.countLabel.GetText());

                roster.Rows()[2].DoAction();
                Assert.AreEqual(new[] { "5,43,,," }, UnionBench.SentBeforeFence(server, 20108).Select(UnionBench.Fields).ToArray());

                roster.Show(participants, 5, 2);
                Assert.IsTrue(roster.Rows().All(r => !r.actionButton.activeSelf), "no buttons outside mode 3");
                roster.Show(null, 5, 3);
                Assert.AreEqual("0", roster.countLabel.GetText());
            }
        }

        [Test]
        public void TheActionButtonByOwnPositionSelfModeAndEntryPosition()
        {
            var cases = new[]
            {
                new { own = 1, self = false, mode = 3, entry = 0, shown = (bool?)false },
                new { own = 3, self = true, mode = 3, entry = 0, shown = (bool?)false },
                new { own = 3, self = false, mode = 4, entry = 0, shown = (bool?)false },
                new { own = 3, self = false, mode = 3, entry = 3, shown = (bool?)true },
                new { own = 2, self = false, mode = 3, entry = 2, shown = (bool?)false },
                new { own = 2, self = false, mode = 3, entry = 3, shown = (bool?)false },
                new { own = 2, self = false, mode = 3, entry = 1, shown = (bool?)null },
                new { own = 4, self = false, mode = 3, entry = 2, shown = (bool?)true },
            };
            foreach (var c in cases)
                Assert.AreEqual(c.shown, WarRosterRow.ActionShown(c.own, c.self, c.mode, c.entry), c.ToString());
        }

        [Test]
        public void TheSpawnerPlacesItsPrefabAsAChild40UnitsDown()
        {
            using (var union = new UnionBench())
            {
                GameObject holder = union.bench.Child("spawner");
                holder.transform.PositionSetter(new Vector3(1, 2, 3));
                var spawner = holder.AddComponentOfType<EffectSpawner>();
                spawner.SetUp();
                Assert.AreEqual(0, holder.transform.childCount, "nothing without a prefab");
                spawner.prefab = union.bench.Child("effect");
                spawner.prefab.transform.PositionSetter(new Vector3(0, 0, 5));
                spawner.SetUp();
                Transform made = holder.transform.GetChild(0);
                Assert.AreEqual(-35f, made.PositionGetter().z, 1e-4);
            }
        }
    }
}
