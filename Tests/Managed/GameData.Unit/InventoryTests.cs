using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData.Items;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class InventoryTests
    {
        static Inventory Fresh(int bag0Size)
        {
            var inventory = new Inventory();
            inventory.SetBag0Size(bag0Size);
            return inventory;
        }

        // Bag 0 of 4 slots holds A in slot 0 and B in slot 1; then one put.
        // (target slot, which item) -> slot count, occupied, A's and B's positions, what the target holds
        public static readonly object[] PutCases =
        {
            new object[] { 1, "A", 4, 1, 1, -1, "A" },   // replaces B: B is displaced, the old slot cleared
            new object[] { 3, "A", 4, 2, 3, 1, "A" },    // a move inside the bag clears the old slot
            new object[] { 4, "C", 5, 3, 0, 1, "C" },    // slot = count grows and places
            new object[] { 9, "C", 10, 3, 0, 1, "C" },   // slot = count + 5 grows to it and places
            new object[] { 1, null, 4, 1, 0, -1, null }, // null clears; the displaced item keeps no position
        };

        [TestCaseSource("PutCases")]
        public void PutItemPlacesDisplacesAndGrows(int slot, string which, int slots, int occupied, int positionA, int positionB, string held)
        {
            using (new SampleItemTables())
            {
                Inventory inventory = Fresh(4);
                var items = new Dictionary<string, ClientItem>
                {
                    { "A", SampleItemTables.Item(5001, 1) }, { "B", SampleItemTables.Item(5001, 2) }, { "C", SampleItemTables.Item(6001, 3) },
                };
                Assert.IsTrue(inventory.PutItem(0, items["A"]));
                Assert.IsTrue(inventory.PutItem(1, items["B"]));
                Assert.IsTrue(inventory.PutItem(slot, which == null ? null : items[which]));
                Assert.AreEqual(slots, inventory.GetBag0().GetSlotCount());
                Assert.AreEqual(occupied, inventory.GetOccupiedCount(0));
                Assert.AreEqual(positionA, items["A"].position);
                Assert.AreEqual(positionB, items["B"].position);
                Assert.AreSame(held == null ? null : items[held], inventory.GetItemAtPosition(slot));
            }
        }

        [Test]
        public void RandomPutsAndRemovalsKeepTheOccupiedCountsOfAModel()
        {
            using (new SampleItemTables())
            {
                var random = new Random(86);
                Inventory inventory = Fresh(8);
                var items = Enumerable.Range(0, 12).Select(i => SampleItemTables.Item(5001, i + 1)).ToList();
                var model = new Dictionary<int, ClientItem>();
                int[] bags = { 0, 1, 4, 8 };
                for (int step = 0; step < 2000; step++)
                {
                    int position = ItemBag.Pack(bags[random.Next(bags.Length)], random.Next(12));
                    ClientItem item = random.Next(4) == 0 ? null : items[random.Next(items.Count)];
                    foreach (int old in model.Where(p => p.Value == item).Select(p => p.Key).ToList())
                        model.Remove(old);
                    if (item == null)
                        model.Remove(position);
                    else
                        model[position] = item;
                    Assert.IsTrue(inventory.PutItem(position, item));
                    foreach (int bag in bags)
                        Assert.AreEqual(model.Keys.Count(p => p >> ItemBag.SlotBits == bag), inventory.GetOccupiedCount(bag), "bag {0} at step {1}", bag, step);
                    foreach (ClientItem each in items)
                        Assert.AreEqual(model.ContainsValue(each) ? model.First(p => p.Value == each).Key : -1, each.position);
                }
                Assert.IsFalse(inventory.PutItem(ItemBag.Pack(24, 0), items[0]), "no bag 24");
                Assert.IsFalse(inventory.PutItem(-1, items[0]));
            }
        }

        [Test]
        public void EquippedItemsAreFoundInBagEightThenTheSetsThenTheMainBag()
        {
            using (new SampleItemTables())
            {
                Inventory inventory = Fresh(4);
                ClientItem inBag0 = SampleItemTables.Item(1001, 1), inSet17 = SampleItemTables.Item(1001, 2), inSet20 = SampleItemTables.Item(1001, 3);
                ClientItem equipped = SampleItemTables.Item(1001, 4), helmInBag0 = SampleItemTables.Item(1002, 5);
                inventory.PutItem(0, inBag0);
                inventory.PutItem(1, helmInBag0);
                Assert.AreSame(inBag0, inventory.FindEquippedById(1001), "the main bag's item of type 20");
                Assert.IsNull(inventory.FindEquippedById(1002), "type 22 in the main bag does not count");
                inventory.PutItem(ItemBag.Pack(20, 5), inSet20);
                inventory.PutItem(ItemBag.Pack(17, 2), inSet17);
                Assert.AreSame(inSet17, inventory.FindEquippedById(1001), "set 17 before set 20");
                inventory.PutItem(ItemBag.Pack(8, 8), equipped);
                Assert.AreSame(equipped, inventory.FindEquippedById(1001));
                Assert.AreEqual(9, inventory.GetBag(16).GetSlotCount());
                Assert.IsNull(inventory.GetBag(24));
                Assert.IsNull(inventory.GetBagOfPosition(-5));
            }
        }

        [Test]
        public void CountsSumTheStacksOfTheMainBagAndSortingSeesGapsAndOrder()
        {
            using (new SampleItemTables())
            {
                Inventory inventory = Fresh(5);
                inventory.PutItem(1, SampleItemTables.Item(6001, 1, valueA: 4));
                Assert.IsTrue(inventory.NeedsSort(0), "the first slot is empty");
                inventory.PutItem(0, SampleItemTables.Item(6001, 2, valueA: 3));
                inventory.PutItem(ItemBag.Pack(1, 0), SampleItemTables.Item(6001, 3, valueA: 50));
                Assert.AreEqual(7, inventory.CountItemsById(6001), "bag 1 is not counted");
                Assert.IsFalse(inventory.NeedsSort(0));
                inventory.PutItem(2, SampleItemTables.Item(5001, 4));
                Assert.IsTrue(inventory.NeedsSort(0), "5001 after 6001");
                Assert.IsFalse(inventory.NeedsSort(30));
                Assert.AreEqual(2, inventory.FindItemsById(6001).Count);
                Assert.AreEqual("0:3 1:4 2:1 (3/5)", inventory.DescribeBag(0));
                int occupied, slots;
                inventory.GetBagCounts(99, out occupied, out slots);
                Assert.AreEqual(new[] { 0, 0 }, new[] { occupied, slots });
            }
        }
    }
}
