// The kit's growable list: growth steps, trimming that hands out the array itself, removal that
// shifts and leaves the stale last slot, and the live enumeration.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class GrowListTests
    {
        static GrowList<int> ListOf(params int[] values)
        {
            GrowList<int> list = new GrowList<int>();
            foreach (int v in values)
                list.Add(v);
            return list;
        }

        static List<T> Walk<T>(GrowList<T> list)
        {
            List<T> seen = new List<T>();
            foreach (T item in list)
                seen.Add(item);
            return seen;
        }

        [Test]
        public void ANewListHasNoArrayAndYieldsNothing()
        {
            GrowList<string> list = new GrowList<string>();
            Assert.IsNull(list.items);
            Assert.IsNull(list.ToArray());
            list.Trim();
            Assert.IsNull(list.items);
            Assert.IsEmpty(Walk(list));
            Assert.Throws<NullReferenceException>(() => { string unused = list[0]; });
        }

        [Test]
        public void GrowthStartsAt32AndDoublesKeepingTheItems()
        {
            GrowList<int> list = new GrowList<int>();
            list.Add(0);
            Assert.AreEqual(32, list.items.Length);
            for (int i = 1; i < 32; ++i)
                list.Add(i);
            int[] first = list.items;
            list.Add(32);
            Assert.AreEqual(64, list.items.Length);
            Assert.AreNotSame(first, list.items);
            for (int i = 0; i < 33; ++i)
                Assert.AreEqual(i, list[i]);
        }

        [Test]
        public void ToArrayTrimsToTheCountAndHandsOutTheArrayItself()
        {
            GrowList<int> list = ListOf(1, 2, 3);
            int[] array = list.ToArray();
            Assert.AreEqual(new[] { 1, 2, 3 }, array);
            Assert.AreSame(array, list.items);
            list.Trim();
            Assert.AreSame(array, list.items, "trimming at full capacity keeps the array");
            list.Add(4);
            Assert.AreEqual(32, list.items.Length, "a trimmed list grows back to 32");
            list.Clear();
            Assert.IsNull(list.ToArray());
            Assert.IsNull(list.items);
        }

        [Test]
        public void RemovalShiftsDownAndLeavesTheOldLastSlot()
        {
            GrowList<int> list = ListOf(7, 8, 9);
            list.RemoveAt(0);
            Assert.AreEqual(2, list.count);
            Assert.AreEqual(new[] { 8, 9, 9 }, new[] { list[0], list[1], list[2] });

            foreach (int index in new[] { 2, 5, -1 })
            {
                list.RemoveAt(index);
                Assert.AreEqual(2, list.count, "index " + index);
            }
            new GrowList<int>().RemoveAt(0);

            GrowList<string> names = new GrowList<string>();
            foreach (string name in new[] { "a", "b", "a", "c" })
                names.Add(name);
            names.Remove("a");
            names.Remove("missing");
            Assert.AreEqual(new List<string> { "b", "a", "c" }, Walk(names));
            new GrowList<string>().Remove("a");
        }

        [Test]
        public void ClearKeepsTheArrayAndReleaseDropsIt()
        {
            GrowList<int> list = ListOf(5, 6);
            int[] array = list.items;
            list.Clear();
            Assert.AreEqual(5, list[0], "stale slots stay readable below the capacity");
            Assert.IsEmpty(Walk(list));
            list.Add(1);
            Assert.AreSame(array, list.items);
            Assert.Throws<IndexOutOfRangeException>(() => { int unused = list[32]; });
            list.Release();
            Assert.IsNull(list.items);
            list.Add(1);
            Assert.AreEqual(32, list.items.Length);
        }

        [Test]
        public void EnumerationSeesItemsAddedDuringTheWalk()
        {
            GrowList<int> list = ListOf(1, 2);
            List<int> seen = new List<int>();
            foreach (int item in list)
            {
                seen.Add(item);
                if (item < 4)
                    list.Add(item + 2);
            }
            Assert.AreEqual(new List<int> { 1, 2, 3, 4, 5 }, seen);
        }
    }
}
