using System;
using System.Linq;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    [TestFixture]
    public class OrderedListTests
    {
        [Test]
        public void AddGrowsFromTenByDoublingAndOldHeadsKeepTheirPrefix()
        {
            OrderedList list = new OrderedList();
            Assert.AreEqual(0, list.Count);
            Assert.AreEqual(0, list.Add("a"));
            Assert.AreEqual(10, list.Head.Capacity);
            for (int i = 1; i < 10; i++)
                list.Add(i);
            OrderedListNode ten = list.Head;
            Assert.AreEqual(10, list.Add("eleventh"));
            Assert.AreEqual(20, list.Head.Capacity);
            Assert.AreEqual(10, ten.Length);
            Assert.AreEqual(9, ten[9]);

            OrderedListNode before = list.Head;
            list.Add("twelfth");
            Assert.AreEqual(11, before.Length, "a head taken earlier keeps its count");
            Assert.IsNull(before.TryGet(11));
            Assert.AreEqual("twelfth", list[11]);
        }

        [Test]
        public void TrimCopiesToExactSizeAndKeepsTheEmptyNode()
        {
            OrderedList list = new OrderedList();
            OrderedListNode empty = list.Head;
            list.Trim();
            Assert.AreSame(empty, list.Head);
            list.Add(1); list.Add(2); list.Add(3);
            list.Trim();
            Assert.AreEqual(3, list.Head.Capacity);
            Assert.AreEqual(new object[] { 1, 2, 3 }, list.Cast<object>().ToArray());
        }

        [Test]
        public void IndexingOutsideTheListFails()
        {
            OrderedList list = new OrderedList();
            list.Add("x");
            Assert.Throws<ArgumentOutOfRangeException>(() => { var v = list[-1]; });
            Assert.Throws<ArgumentOutOfRangeException>(() => { var v = list[1]; });
            Assert.IsNull(list.TryGet(-1));
            Assert.IsNull(list.TryGet(1));
            var e = list.GetEnumerator();
            Assert.Throws<ArgumentOutOfRangeException>(() => { var v = e.Current; }, "before MoveNext");
        }

        [Test]
        public void SearchesByReferenceByValueAndByPredicate()
        {
            OrderedList list = new OrderedList();
            string a = new string('a', 2), b = new string('a', 2);
            list.Add(a); list.Add(null); list.Add(5);
            Assert.AreEqual(0, list.IndexOfReference(a));
            Assert.AreEqual(-1, list.IndexOfReference(b));
            Assert.IsTrue(list.Contains(b), "value equality");
            Assert.IsTrue(list.Contains(null), "two nulls are equal");
            Assert.IsFalse(list.Contains(6));
            Assert.AreEqual(2, list.IndexOf(new IsInt()));
            object[] copy = new object[4];
            list.CopyTo(copy, 1);
            Assert.AreEqual(new object[] { null, a, null, 5 }, copy);
        }

        sealed class IsInt : IMatchPredicate
        {
            public bool IsMatch(object element) { return element is int; }
        }

        [Test]
        public void MutableListSetsRemovesAndClears()
        {
            MutableOrderedList list = new MutableOrderedList();
            Assert.Throws<InvalidOperationException>(() => list.RemoveLast());
            list.Add(1); list.Add(2);
            list[0] = 7;
            list.RemoveLast();
            Assert.AreEqual(1, list.Count);
            Assert.AreEqual(7, list[0]);
            list.Clear();
            Assert.AreEqual(0, list.Count);
        }

        [Test]
        public void ContiguousGroupsSplitRunsOfEqualKeys()
        {
            OrderedList values = new OrderedList();
            foreach (string v in new[] { "a", "b", "c", "d" })
                values.Add(v);
            OrderedList groups = OrderedList.ContiguousGroups(new[] { 1, 1, 2, 1 }, values);
            var g = groups.Cast<ContiguousGroup>().ToArray();
            Assert.AreEqual(new[] { 1, 2, 1 }, g.Select(x => x.FirstKey).ToArray());
            Assert.AreEqual(new[] { 2, 1, 1 }, g.Select(x => x.Items.Count).ToArray());
            Assert.AreEqual("d", g[2].Items[0]);

            Assert.Throws<ArgumentNullException>(() => OrderedList.ContiguousGroups(null, values));
            Assert.Throws<ArgumentNullException>(() => OrderedList.ContiguousGroups(new int[0], null));
            Assert.Throws<ArgumentException>(() => OrderedList.ContiguousGroups(new int[5], values));
        }
    }
}
