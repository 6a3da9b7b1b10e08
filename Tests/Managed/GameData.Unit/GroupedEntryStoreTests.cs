// The server's grouped lists: groups kept side by side within a scope, a replaced list keeping its
// old values, scope changes (also to the empty scope) discarding everything, and the change event.
using System.Collections.Generic;
using GameScripts.GameData;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class GroupedEntryStoreTests
    {
        static GroupedEntry[] Entries(params int[] keys)
        {
            var entries = new GroupedEntry[keys.Length];
            for (int i = 0; i < keys.Length; i++)
                entries[i] = new GroupedEntry(keys[i], keys[i] * 10, "v" + keys[i]);
            return entries;
        }

        [Test]
        public void GroupsOfOneScopeStayAndAnotherScopeClearsThem()
        {
            var store = new GroupedEntryStore();
            var raised = new List<int>();
            store.AddChanged(raised.Add);
            store.Apply("season-1", 1, Entries(5, 6));
            store.Apply("season-1", 2, Entries(7));
            Assert.AreEqual(new[] { 1, 2 }, new List<int>(store.KeysByGroup.Keys).ToArray());
            store.Apply("season-1", 1, Entries(6));
            Assert.AreEqual(new object[] { 6 }, store.KeysByGroup[1].ToArray());
            Assert.AreEqual(50, store.FirstValueByKey[5], "a key that left its list keeps its values");
            Assert.AreEqual("v6", store.SecondValueByKey[6]);

            store.Apply("season-2", 3, Entries());
            Assert.AreEqual(new[] { 3 }, new List<int>(store.KeysByGroup.Keys).ToArray());
            Assert.AreEqual(0, store.KeysByGroup[3].Count);
            Assert.AreEqual(0, store.FirstValueByKey.Count);
            Assert.AreEqual(new[] { 1, 2, 1, 3 }, raised.ToArray(), "an empty list still raises");

            store.Apply("", 4, Entries(1));
            Assert.AreEqual(new[] { 4 }, new List<int>(store.KeysByGroup.Keys).ToArray(), "the empty scope differs too");
            store.RemoveChanged(raised.Add);
            store.Apply("other", 5, Entries(2));
            Assert.AreEqual(2, store.KeysByGroup.Count, "after an empty scope nothing is cleared");
            Assert.AreEqual(5, raised.Count);
        }
    }
}
