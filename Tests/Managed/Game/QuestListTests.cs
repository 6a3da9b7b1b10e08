// The three quest list views on the screen bench: the order and labels of their rows, which rows
// are selected (the row's button message reaching the window, the selection message the row),
// rows reused, destroyed or hidden between rebuilds, and the rows of a crowded grid dragging it.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Quests;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    // The window side: the quest ids of the rows whose button message reached it, in order.
    public class QuestTapProbe : MonoBehaviour
    {
        public List<int> tapped = new List<int>();
        void OnRowTapped(GameObject row) { tapped.Add(row.GetComponent<QuestRow>().questId); }
    }

    public class QuestSelectProbe : MonoBehaviour
    {
        public int selections;
        void OnRowSelected() { selections++; }
    }

    [TestFixture]
    public class QuestListTests
    {
        static string T(int id) { return FixtureTexts.Format(id); }

        // A list of the type with a row template, its grid and a window that records the taps.
        internal static T List<T>(QuestBench bench) where T : QuestListBase
        {
            GameObject holder = bench.Child("list");
            var list = holder.AddComponentOfType<T>();
            list.rowTemplate = bench.Child("template");
            list.rowTemplate.AddComponentOfType<QuestRow>();
            list.rowTemplate.AddComponentOfType<UINotifySender>().functionName = "OnRowTapped";
            list.rowTemplate.AddComponentOfType<UIDragObject>();
            list.rowTemplate.AddComponentOfType<QuestSelectProbe>();
            UIKitTools.AddWidget<UITextWidget>(list.rowTemplate);
            list.rowTemplate.transform.LocalScaleSetter(new Vector3(2, 3, 1));
            list.grid = bench.Child("grid");
            list.grid.AddComponentOfType<UIGridLayout>();
            list.messageTarget = bench.Child("window");
            list.messageTarget.AddComponentOfType<QuestTapProbe>();
            return list;
        }

        static List<int> Tapped(QuestListBase list) { return list.messageTarget.GetComponent<QuestTapProbe>().tapped; }

        static int[] Ids(IEnumerable<GameObject> rows) { return rows.Select(r => r.GetComponent<QuestRow>().questId).ToArray(); }

        static string Label(GameObject row) { return row.SearchComponentInChildren<UITextWidget>().GetText(); }

        static string Line(string colour, int caption, int id) { return colour + T(caption) + QuestListBase.ColourEnd + "title " + id; }

        static void List(params int[] ids)
        {
            QuestBench.Quests.listedQuests.Clear();
            QuestBench.Quests.listedQuests.AddRange(ids);
        }

        [Test]
        public void TheCurrentListGroupsByStateAndSelectsTheFirstRowThenTheChosenOne()
        {
            using (var bench = new QuestBench())
            {
                var list = List<QuestCurrentList>(bench);
                QuestBench.Quest(21, 2);
                QuestBench.Quest(22, 4);
                QuestBench.Quest(23, 3);
                List(21, 22, 23);
                list.Rebuild(0);
                Assert.AreEqual(new[] { 22, 23, 21 }, Ids(list.rowPool));
                Assert.AreEqual(new[] { Line(QuestListBase.ColourB, 9135, 22), Line(QuestListBase.ColourC, 9135, 23), Line(QuestListBase.ColourA, 3015, 21) },
                                list.rowPool.Select(Label).ToArray());
                Assert.AreEqual(new[] { 22 }, Tapped(list), "nothing chosen: the first row");
                Assert.AreEqual(new[] { 1, 0, 0 }, list.rowPool.Select(r => r.GetComponent<QuestSelectProbe>().selections).ToArray());
                GameObject first = list.rowPool[0];
                Assert.AreSame(list.grid.transform, first.transform.parent);
                Assert.AreSame(list.grid.transform, first.GetComponent<UIDragObject>().target, "the row drags the grid");
                Assert.AreEqual(new Vector3(2, 3, 1), first.transform.LocalScaleGetter(), "scaled as the template");

                Tapped(list).Clear();
                list.Rebuild(21);
                Assert.AreEqual(new[] { 22, 21 }, Tapped(list), "the first row, then the chosen one");
                Assert.AreSame(first, list.rowPool[0], "rows are reused");
            }
        }

        [Test]
        public void TheCurrentListDestroysSurplusRowsAndMakesNewOnesWhenItGrows()
        {
            using (var bench = new QuestBench())
            {
                var list = List<QuestCurrentList>(bench);
                foreach (int id in new[] { 31, 32, 33 })
                    QuestBench.Quest(id, 3);
                List(31, 32, 33);
                list.Rebuild(0);
                GameObject surplus = list.rowPool[2];
                List(32);
                list.Rebuild(0);
                Assert.AreEqual(new[] { 32 }, Ids(list.rowPool));
                ScriptedInput.Frame();
                Assert.IsTrue(surplus == null, "the surplus row is destroyed");
                List(33, 31, 32);
                list.Rebuild(32);
                Assert.AreEqual(new[] { 33, 31, 32 }, Ids(list.rowPool));
                Assert.AreEqual(Line(QuestListBase.ColourC, 9135, 32), Label(list.rowPool[2]));
                Assert.AreEqual(32, Tapped(list).Last(), "a new row is selected like the others");
            }
        }

        [Test]
        public void TheOfferedListOrdersByStateAndLineAndShowsHiddenRowsAgain()
        {
            using (var bench = new QuestBench())
            {
                var list = List<QuestOfferedList>(bench);
                QuestBench.Quest(41, 2, kind: 2);
                QuestBench.Quest(42, 2, kind: 1);
                QuestBench.Quest(43, 3, kind: 2);
                QuestBench.Quest(44, 3, kind: 1);
                QuestBench.Quest(45, 4, kind: 2);
                list.Rebuild(43);
                Assert.AreEqual(new[] { 45, 44, 43, 42, 41 }, Ids(list.rowPool));
                Assert.AreEqual(new[] { Line(QuestListBase.ColourB, 9135, 45), Line(QuestListBase.ColourB, 3013, 44), Line(QuestListBase.ColourA, 3014, 43) },
                                list.rowPool.Take(3).Select(Label).ToArray(), "the ready caption wins over the line's");
                Assert.AreEqual(new[] { 43 }, Tapped(list));

                foreach (int id in new[] { 41, 42, 43 })
                    QuestBench.Quests.acceptableSet.Remove(id);
                QuestBench.Quests.inProgressSet.Remove(43);
                list.Rebuild(0);
                Assert.AreEqual(new[] { true, true, false, false, false }, list.rowPool.Select(r => r.activeSelf).ToArray());
                QuestBench.Quest(46, 2, kind: 1);
                QuestBench.Quest(47, 2, kind: 2);
                list.Rebuild(0);
                Assert.AreEqual(new[] { true, true, true, true, false }, list.rowPool.Select(r => r.activeSelf).ToArray());
                Assert.AreEqual(new[] { "quest 46", "quest 47" }, new[] { list.rowPool[2].name, list.rowPool[3].name });
                Assert.AreEqual(Line(QuestListBase.ColourA, 3014, 47), Label(list.rowPool[3]));
            }
        }

        [Test]
        public void RowsOfACrowdedGridDragItBeforeTheNextRowJoins()
        {
            using (var bench = new QuestBench())
            {
                var list = List<QuestOfferedList>(bench);
                for (int id = 51; id <= 57; id++)
                    QuestBench.Quest(id, 2, kind: 1);
                list.Rebuild(0);
                Assert.AreEqual(7, list.rowPool.Count);
                Assert.AreEqual(new[] { true, true, true, true, true, true, false },
                                list.rowPool.Select(r => r.GetComponent<UIDragObject>().target == list.grid.transform).ToArray());
            }
        }

        [Test]
        public void TheShortListTakesTheFirstQuestUnderWayAndTheAcceptableOnesAndSelectsOnce()
        {
            using (var bench = new QuestBench())
            {
                var list = List<QuestShortList>(bench);
                QuestBench.Quest(61, 2);
                QuestBench.Quest(62, 3);
                QuestBench.Quest(63, 2);
                QuestBench.Quest(64, 4);
                List(61, 62, 63, 64);
                list.Build();
                GameObject[] rows = list.grid.transform.Cast<Transform>().Select(t => t.GameObjectGetter()).ToArray();
                Assert.AreEqual(new[] { 62, 61, 63 }, Ids(rows));
                Assert.IsTrue(rows.All(r => Label(r) == Line(QuestListBase.ColourA, 3015, r.GetComponent<QuestRow>().questId)));
                list.Build();
                Assert.AreEqual(new[] { 62 }, Tapped(list), "only the first row it ever made");
            }
        }
    }
}
