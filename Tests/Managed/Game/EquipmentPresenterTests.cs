// The equipment presenter over the equipment bag, with a display that records what it is asked to
// put on and take off the model: the costume rule (8 over 1, its linked item lent to 0), moves, and
// the refresh of every marker by a bag item.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using GameScripts.Screens.Items;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class EquipmentPresenterTests
    {
        sealed class RecordingView : EquipmentView
        {
            public readonly List<string> model = new List<string>();
            public ItemSlot[] slots = new ItemSlot[10];
            public MonoBehaviour[] markers = new MonoBehaviour[10];

            public RecordingView(ItemBench bench)
            {
                for (int i = 0; i < 10; i++)
                {
                    slots[i] = ItemBench.Slot<ItemSlot>(bench.Child("slot" + i));
                    markers[i] = bench.Child("marker" + i).AddComponentOfType<ItemLinkButton>();
                }
            }

            public void ShowOnModel(ClientItem item) { model.Add("show " + item.GetId()); }
            public void ClearOnModel(int position) { model.Add("clear " + position); }
            public ItemSlot[] GetEquipSlots() { return slots; }
            public MonoBehaviour[] GetBagSlots() { return markers; }

            public int Shown(int i) { var item = slots[i].GetData(); return item != null ? item.GetId() : 0; }
            public bool Marked(int i) { return markers[i].GameObjectGetter().activeSelf; }
        }

        static ItemBag Equipment { get { return ItemBench.Hub.inventory.GetBag(Inventory.EquippedBag); } }

        static void Wear(int cell, int id) { ItemBench.Put(Inventory.EquippedBag, cell, ItemBench.Item(id)); }

        [Test]
        public void TheCostumeOverridesPosition1AndLendsItsLinkedItemTo0()
        {
            using (var bench = new ItemBench())
            {
                Wear(0, 1001);
                Wear(1, 1002);
                Wear(8, 7001);
                Wear(9, 1003);
                var view = new RecordingView(bench);
                var presenter = new EquipmentPresenter(view, Inventory.EquippedBag);
                presenter.Subscribe();
                CollectionAssert.AreEqual(new[] { "show 7002", "show 7001", "show 1003" }, view.model,
                    "the linked hood on 0, nothing for 1, the costume itself; empty cells clear nothing while it is worn");
                Assert.AreEqual(1002, view.Shown(1), "the slot shows the item under the costume");
                Assert.IsTrue(view.Marked(0));
                Assert.IsFalse(view.Marked(8), "the costume's marker is always hidden");
                Assert.IsFalse(view.Marked(4), "an empty cell");
                var link = (ItemLinkButton)view.markers[1];
                Assert.AreEqual(1002, link.item.GetId());
                Assert.AreEqual(Inventory.EquippedBag, link.value);

                view.model.Clear();
                ClientItem costume = Equipment.GetItemAt(8);
                Equipment.SetItemAt(8, null);
                GameEventHub.RaiseSignal175(costume, ItemBag.Pack(Inventory.EquippedBag, 8));
                CollectionAssert.AreEqual(new[] { "clear 8", "show 1002" }, view.model, "taking it off brings position 1 back");

                view.model.Clear();
                GameEventHub.RaiseSignal175(ItemBench.Item(1001), ItemBag.Pack(0, 3));
                CollectionAssert.IsEmpty(view.model, "a removal from another bag");
                presenter.Unsubscribe();
                GameEventHub.RaiseSignal173();
                CollectionAssert.IsEmpty(view.model, "unsubscribed");
            }
        }

        [Test]
        public void ACostumeWithoutALinkLeavesPosition0ItsOwnLook()
        {
            using (var bench = new ItemBench())
            {
                Wear(0, 1001);
                Wear(8, 7003);
                var view = new RecordingView(bench);
                new EquipmentPresenter(view, Inventory.EquippedBag).RefreshEquipSlots();
                CollectionAssert.AreEqual(new[] { "show 1001", "show 7003" }, view.model);
            }
        }

        [Test]
        public void AMoveWithinTheBagClearsThePositionThenShowsItAgain()
        {
            using (var bench = new ItemBench())
            {
                Wear(0, 1001);
                var view = new RecordingView(bench);
                var presenter = new EquipmentPresenter(view, Inventory.EquippedBag);
                presenter.RefreshEquipSlots();
                view.model.Clear();
                GameEventHub.RaiseSignal178(Equipment.GetItemAt(0), ItemBag.Pack(Inventory.EquippedBag, 0));
                CollectionAssert.IsEmpty(view.model, "not subscribed");
                presenter.OnItemMoved(Equipment.GetItemAt(0), ItemBag.Pack(Inventory.EquippedBag, 0));
                CollectionAssert.AreEqual(new[] { "clear 0", "show 1001" }, view.model);
                Assert.AreEqual(1001, view.Shown(0));

                view.model.Clear();
                ClientItem sword = ItemBench.Put(0, 2, Equipment.GetItemAt(0));
                presenter.OnItemMoved(sword, ItemBag.Pack(Inventory.EquippedBag, 0));
                CollectionAssert.AreEqual(new[] { "clear 0" }, view.model, "taken off into bag 0");
                Assert.AreEqual(0, view.Shown(0));
            }
        }

        [Test]
        public void ABagItemRefreshesEveryMarkerAndOtherItemsDoNot()
        {
            using (var bench = new ItemBench())
            {
                Wear(0, 1001);
                Wear(1, 1002);
                Wear(9, 1003);
                var view = new RecordingView(bench);
                var presenter = new EquipmentPresenter(view, Inventory.EquippedBag);
                presenter.RefreshBagSlots();
                view.markers[0].GameObjectGetter().SetActive(false);
                view.markers[5].GameObjectGetter().SetActive(true);
                presenter.OnItemAdded(ItemBench.Put(0, 1, ItemBench.Item(1003)));
                Assert.IsFalse(view.Marked(0), "another sub-kind changes nothing");
                Assert.IsTrue(view.Marked(5));
                presenter.OnItemAdded(ItemBench.Put(0, 2, ItemBench.Item(7004)));
                Assert.IsTrue(view.Marked(0), "sub-kind 40 shows every marker again");
                Assert.IsTrue(view.Marked(1));
                Assert.IsFalse(view.Marked(5));
                CollectionAssert.IsEmpty(view.model, "markers only");
            }
        }
    }
}
