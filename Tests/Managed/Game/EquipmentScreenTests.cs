// The equipment screen: the dressed model of the equipped items (the costume rule) through its
// container binder, the storage grid of the storage records, the result notice with its colour
// spans and its confirmation, which repeats the answered request field for field on the test server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Storage;
using GameScripts.Sprites;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class EquipmentScreenTests
    {
        static GameEventHub Hub { get { return StorageBench.Hub; } }

        static void Wear(int cell, int id) { ItemBench.Put(Inventory.EquippedBag, cell, ItemBench.Item(id)); }

        static string Look(SpriteTextureSwap.ModelPart part) { return part.choice != null ? part.choice.name : null; }

        // What the dressed model wears: the weapon look (part A) and the armour look (part B).
        static string[] Dressed(SpriteTextureSwap model) { return new[] { Look(model.partA), Look(model.partB) }; }

        [Test]
        public void TheModelWearsTheEquippedLooksWithTheCostumeRule()
        {
            // Worn items (cell, id) and the weapon and armour looks; null: the part is never set,
            // "": cleared because its cell is empty.
            var cases = new[]
            {
                new { worn = new[] { 0, 1001 }, looks = new[] { "figure/greyset", "" }, what = "weapon only" },
                new { worn = new[] { 0, 1001, 1, 1002, 8, 7001 }, looks = new[] { "figure/hood", "figure/robe" }, what = "costume with its companion" },
                new { worn = new[] { 0, 1001, 8, 7003 }, looks = new[] { "figure/greyset", "figure/plainrobe" }, what = "costume alone, with a weapon" },
                new { worn = new[] { 1, 1002, 8, 7003 }, looks = new[] { "", "figure/plainrobe" }, what = "costume alone, no weapon: the armour is never used" },
            };
            foreach (var c in cases)
            {
                using (var bench = new StorageBench())
                using (var models = new ModelBench(bench.items.bench))
                {
                    for (int i = 0; i < c.worn.Length; i += 2)
                        Wear(c.worn[i], c.worn[i + 1]);
                    EquipmentScreen screen = bench.Screen(0);
                    screen.model = models.Model("model", new HeldLoads());
                    screen.GameObjectGetter().active = true;
                    CollectionAssert.AreEqual(c.looks, Dressed(screen.model), c.what);
                }
            }
        }

        [Test]
        public void EquippingUnderACostumeAndTakingTheCostumeOff()
        {
            using (var bench = new StorageBench())
            using (var models = new ModelBench(bench.items.bench))
            {
                Wear(8, 7003);
                EquipmentScreen screen = bench.Screen(0);
                var loads = new HeldLoads();
                screen.model = models.Model("model", loads);
                screen.GameObjectGetter().active = true;
                loads.held.Clear();

                ClientItem sword = ItemBench.Put(Inventory.EquippedBag, 0, ItemBench.Item(1001));
                GameEventHub.RaiseSignal178(sword, ItemBag.Pack(0, 4));
                List<string> chosen = loads.held.Select(h => h.paths.Last()).ToList();
                Assert.AreEqual(3, chosen.Count, "the weapon's own look, then the costume's armour, then the weapon again");
                StringAssert.Contains("/greyset", chosen[0]);
                StringAssert.Contains("/plainrobe", chosen[1]);
                StringAssert.Contains("/greyset", chosen[2]);

                loads.held.Clear();
                ClientItem robe = Hub.inventory.GetEquippedBag().GetItemAt(8);
                Hub.inventory.GetEquippedBag().SetItemAt(8, null);
                GameEventHub.RaiseSignal175(robe, ItemBag.Pack(Inventory.EquippedBag, 8));
                CollectionAssert.IsEmpty(loads.held, "clearing the costume slot leaves the model");
                CollectionAssert.AreEqual(new[] { "figure/greyset", "figure/plainrobe" }, Dressed(screen.model));
                screen.GameObjectGetter().active = false;
                GameEventHub.RaiseSignal175(sword, ItemBag.Pack(Inventory.EquippedBag, 0));
                CollectionAssert.IsEmpty(loads.held, "a disabled screen is detached");
            }
        }

        [Test]
        public void TheGridShowsOnlyKindZeroRecordsWithSlots()
        {
            using (var bench = new StorageBench())
            {
                EquipmentScreen screen = bench.Screen(4);
                var shown = new StorageRecord { slotCount = 2 };
                ClientItem first = ItemBench.Item(1001);
                first.position = 1;
                ClientItem beyond = ItemBench.Item(2001);
                beyond.position = 4;
                shown.items.Add(first);
                shown.items.Add(beyond);
                shown.items.Add("not an item");
                var otherKind = new StorageRecord { slotCount = 4, kind = 1 };
                ClientItem hidden = ItemBench.Item(3001);
                hidden.position = 3;
                otherKind.items.Add(hidden);
                Hub.storageModel.records.Add(shown);
                Hub.storageModel.records.Add(otherKind);
                Hub.storageModel.records.Add(new StorageRecord { slotCount = 0 });
                Hub.storageModel.amount = 1234567890123L;
                screen.GameObjectGetter().active = true;
                Assert.AreEqual(new[] { false, false, true, true }, screen.cells.Select(c => c.unopened).ToArray(), "the record's two slots are opened");
                Assert.AreSame(first, screen.cells[1].GetItem());
                Assert.IsTrue(screen.cells.All(c => c.GetItem() != hidden && c.GetItem() != beyond), "kind 1 and a position past the cells");
                Assert.AreEqual("1234567890123", screen.moneyLabel.GetText());
                Assert.IsTrue(screen.HasStorageRecord(4));
                Assert.IsFalse(screen.HasStorageRecord(3));

                screen.SetStorageMode(2);
                Assert.AreEqual(2, Hub.storageModel.mode);
                Assert.AreEqual(-1, Hub.storageModel.GetMoveMode());
            }
        }

        [Test]
        public void TheResultNoticeColoursItsNamesAndItsConfirmationRepeatsTheRequest()
        {
            using (var bench = new StorageBench())
            {
                EquipmentScreen screen = bench.Screen(0);
                screen.GameObjectGetter().active = true;
                screen.ConfirmResult();
                Assert.AreEqual(0, bench.CountRequests(10310), "no result yet: nothing to confirm");

                var result = new StorageResultRecord { firstItemId = 1001, secondItemId = 1002, firstNumber = 7, secondNumber = 3 };
                for (int i = 0; i < 5; i++)
                    result.request[i] = 10 + i;
                GameEventHub.RaiseItemResult(result);
                var notice = screen.GameObjectGetter().SearchComponentInChildren<ToastPopup>();
                Assert.IsNotNull(notice);
                Assert.AreEqual("[00FF00]T5424|Iron Sword[-]T5422[0070DE]T5424|Bronze Helm[-]\nT5423|7\n[FFD200]T5318|3[-]", notice.GetText());
                Assert.AreSame(screen.GameObjectGetter(), notice.messageTarget);
                notice.OnSecondButton();
                CollectionAssert.AreEqual(new[] { 10, 11, 12, 13, 14 }, bench.Requests(10310, 1, 5).Single(), "field for field");

                TarnuEngine.Object.DestroyImmediateDefault(notice.GameObjectGetter());
                result.secondNumber = 0;
                GameEventHub.RaiseItemResult(result);
                StringAssert.EndsWith("T5423|7\n", screen.GameObjectGetter().SearchComponentInChildren<ToastPopup>().GetText(), "no tail after the separator");

                var unknown = new StorageResultRecord { firstItemId = 1001, secondItemId = 99999 };
                TarnuEngine.Object.DestroyImmediateDefault(screen.GameObjectGetter().SearchComponentInChildren<ToastPopup>().GameObjectGetter());
                GameEventHub.RaiseItemResult(unknown);
                Assert.IsNull(screen.GameObjectGetter().SearchComponentInChildren<ToastPopup>(), "an id without its row shows nothing");
                Assert.AreSame(unknown, screen.lastResult, "but is kept");
            }
        }
    }
}
