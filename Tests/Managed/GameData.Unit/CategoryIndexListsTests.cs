// The category index lists: lists by key (others not kept), unique 0-based indexes, the flat list
// and the source values, and the counters of the uses allowed.
using System.Collections.Generic;
using GameScripts.GameData;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class CategoryIndexListsTests
    {
        [Test]
        public void KeysOutsideTheFourCategoriesGetAListThatIsNotKept()
        {
            var lists = new CategoryIndexLists();
            lists.GetList(0).Add(3);
            lists.GetList(5).Add(3);
            lists.AddUnique(4, 5);
            Assert.AreEqual(0, lists.GetList(0).Count + lists.GetList(5).Count);
            for (int key = 1; key <= 4; key++)
                Assert.AreEqual(0, lists.GetList(key).Count, "category " + key);
        }

        [Test]
        public void NumbersBecomeUniqueIndexesOfTheCurrentCategory()
        {
            var lists = new CategoryIndexLists { currentKey = 3 };
            lists.AddAllToCurrent(new[] { 1, 4, 1 });
            Assert.AreEqual(new[] { 0, 3 }, lists.listKey3.ToArray());
            Assert.AreSame(lists.listKey3, lists.GetCurrentList());
            lists.AddUnique(7, 2);
            Assert.AreEqual(new[] { 7 }, lists.listKey2.ToArray());
            lists.ClearCurrentList();
            Assert.AreEqual(0, lists.listKey3.Count);
            List<int> second = lists.listKey2;
            lists.ResetLists();
            Assert.AreNotSame(second, lists.listKey2);
        }

        [Test]
        public void TheSourceGivesTheFlatListAndItsTwoValues()
        {
            var lists = new CategoryIndexLists();
            Assert.AreEqual(0, lists.GetSourceValue(1));
            lists.source = new CategoryIndexSource { typeOneValue = 8, typeTwoValue = 9, indexes = { 5, 2 } };
            lists.RebuildFlatList();
            Assert.AreEqual(new[] { 5, 2 }, lists.flatList.ToArray());
            Assert.AreEqual(new[] { 8, 9, 0 }, new[] { lists.GetSourceValue(1), lists.GetSourceValue(2), lists.GetSourceValue(3) });
        }

        [TestCase(1, 23)]
        [TestCase(2, 31)]
        [TestCase(3, 32)]
        [TestCase(4, 31)]
        [TestCase(0, 23)]
        public void EachCategoryReadsItsCounter(int key, int counterId)
        {
            Assert.AreEqual(counterId, (int)CategoryIndexLists.LimitCounterId(key));
        }
    }
}
