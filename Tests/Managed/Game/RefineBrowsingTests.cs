// The refine pages' browsing on the item bench: the swipe speed and direction, the equipment strip
// (entries, the browsed equipment and its lines, the ends of the strip), the picked slot's stone
// preview with the transfer check and the mode button, and the workbench's tabs and arrow pager.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Screens.Workbench;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    public class ModeMessageCounter : MonoBehaviour
    {
        public int received;

        void OnRefineMode() { received++; }
    }

    [TestFixture]
    public class RefineBrowsingTests
    {
        static GameEventHub Hub { get { return ItemBench.Hub; } }

        // (distance, seconds) -> the direction sent, -1 for none.
        [TestCase(-100f, 0.5f, 1)]
        [TestCase(100f, 0.5f, 0)]
        [TestCase(20f, 0.5f, -1)]
        [TestCase(-25f, 0.5f, -1)]
        [TestCase(5f, 0f, 0)]
        [TestCase(-5f, 0f, 1)]
        [TestCase(0f, 0f, -1)]
        public void ASwipeIsAFastHorizontalDrag(float distance, float seconds, int direction)
        {
            int sent;
            bool swiped = SwipeDrag.SwipeDirection(distance, seconds, out sent);
            Assert.AreEqual(direction, swiped ? sent : -1);
        }

        static RefineEquipmentCarousel Carousel(ItemBench bench)
        {
            GameObject holder = bench.Child("strip");
            holder.SetActiveRecursively(false);
            var carousel = holder.AddComponentOfType<RefineEquipmentCarousel>();
            carousel.slotViews = RefineBench.Slots(holder, 28);
            carousel.lineLabels = RefineBench.LineLabels(bench.Child("lines"));
            carousel.nameLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("name"));
            holder.SetActiveRecursively(true);
            return carousel;
        }

        static ClientItem InContainer3(int cell, long uid, params string[] records)
        {
            ClientItem item = ItemBench.Put(3, cell, ItemBench.Item(1001, 1, uid));
            item.contents = records.Select(RefineBench.Record).ToList();
            return item;
        }

        static Color IconColour(ItemSlot slot) { return slot.GetComponent<UIImageWidget>().GetColor(); }

        [Test]
        public void TheStripListsContainer3AndBrowsesTheFirstEquipment()
        {
            using (var bench = new ItemBench())
            {
                InContainer3(2, 72, "0:4001:1/110/1,2/90/1", "1:4002:1/120/0,2/130/2");
                InContainer3(5, 75);
                RefineEquipmentCarousel carousel = Carousel(bench);
                Assert.AreEqual(new long[] { -1, 72, 75 }, carousel.entries.Select(e => e == null ? -1 : e.uniqueId).ToArray());
                Assert.IsTrue(carousel.entries.Skip(1).All(e => e.valueA == 0), "the copies show no count");
                Assert.AreEqual(0, carousel.index);
                Assert.AreEqual(72, Hub.refineSlotContext.browsedEquipmentId);
                Assert.AreEqual(new Vector3(39f + 119f * 2, 0f, 0f), carousel.slotViews[2].TransformGetter().LocalPositionGetter());
                Assert.AreEqual(Color.White, IconColour(carousel.slotViews[1]));
                Assert.AreEqual(RefineEquipmentCarousel.Grey, IconColour(carousel.slotViews[0]));
                Assert.AreEqual(RefineEquipmentCarousel.Grey, IconColour(carousel.slotViews[2]));
                Assert.AreEqual("Iron Sword", carousel.nameLabel.GetText());
                // Line 0 from the first record (the second's is closed); line 1 from the second record.
                Assert.AreEqual(RefineLineText.Format(new RefineLineRecord { attributeId = 1, value = 110 }) + ","
                    + RefineLineText.Format(new RefineLineRecord { attributeId = 2, value = 130 }) + ",-", RefineBench.Labels(carousel.lineLabels));
            }
        }

        [Test]
        public void SwipesStopAtBothEndsAndPastTheLastEquipmentNothingIsBrowsed()
        {
            using (var bench = new ItemBench())
            {
                InContainer3(0, 70);
                RefineEquipmentCarousel carousel = Carousel(bench);
                carousel.OnSwipe(RefineEquipmentCarousel.TowardsStart);
                Assert.AreEqual(0, carousel.index);
                Assert.IsFalse(carousel.moving, "nothing moves at the start");
                carousel.OnSwipe(RefineEquipmentCarousel.TowardsEnd);
                Assert.AreEqual(1, carousel.index);
                Assert.IsTrue(carousel.moving);
                SpringMover spring = carousel.GetComponent<SpringMover>();
                Assert.AreEqual(new Vector3(-119f, 0f, 0f), spring.targetPosition);
                Assert.AreEqual(5f, spring.strength);
                Assert.AreEqual(-1, Hub.refineSlotContext.browsedEquipmentId, "past the last equipment");
                Assert.AreEqual("", carousel.nameLabel.GetText());

                carousel.TransformGetter().LocalPositionSetter(new Vector3(-118.5f, 0f, 0f));
                carousel.CheckArrived();
                Assert.IsFalse(carousel.moving, "arrived within a unit");

                carousel.index = RefineEquipmentCarousel.LastIndex;
                carousel.moving = false;
                carousel.OnSwipe(RefineEquipmentCarousel.TowardsEnd);
                Assert.AreEqual(RefineEquipmentCarousel.LastIndex, carousel.index);
                Assert.IsFalse(carousel.moving, "nothing moves at the end");

                carousel.TearDown();
                Assert.IsFalse(spring.enabled, "no move goes on after the page goes");
                Assert.AreEqual(0, carousel.entries.Count);
            }
        }

        [Test]
        public void ThePreviewShowsThePickedSlotsStoneAndOpenLines()
        {
            using (var bench = new ItemBench())
            {
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "1:4003:1/140/1,2/100/0,4/55/2");
                Hub.refineSlotContext.pickedEquipmentId = 77;
                Hub.refineSlotContext.pickedSlot = 1;
                GameObject holder = bench.Child("preview");
                holder.SetActiveRecursively(false);
                var preview = holder.AddComponentOfType<RefineSlotPreview>();
                preview.stoneSlot = RefineBench.Slots(holder, 1)[0];
                preview.lineLabels = RefineBench.LineLabels(holder);
                preview.nameLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
                holder.SetActiveRecursively(true);
                Assert.AreEqual("Dragon Scale", preview.nameLabel.GetText());
                Assert.AreEqual("item/scale", RefineBench.Icon(preview.stoneSlot));
                Assert.AreEqual(1, ((ClientItem)preview.stoneSlot.GetData()).displayFlag);
                Assert.AreEqual(RefineLineText.Format(new RefineLineRecord { attributeId = 1, value = 140 }) + ",-,"
                    + RefineLineText.Format(new RefineLineRecord { attributeId = 4, value = 55 }), RefineBench.Labels(preview.lineLabels));
            }
        }

        [Test]
        public void TheTransferButtonIsHiddenAndItsCheckComparesTheOpenLines()
        {
            using (var bench = new ItemBench())
            {
                RefineBench.RaiseTexts();
                List<int> texts = RefineBench.TextMessages();
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "1:4003:1/140/1,2/100/1,4/55/0");
                RefineBench.Equipment(78, ItemBag.Pack(3, 0), "0:4004:1/140/1,2/100/2,4/55/1");
                RefineSlotContext context = Hub.refineSlotContext;
                context.pickedEquipmentId = 77;
                context.pickedSlot = 1;
                var button = bench.Child("transfer").AddComponentOfType<RefineTransferButton>();
                ScriptedInput.Frame();
                Assert.IsFalse(button.GameObjectGetter().activeSelf, "no request exists for the transfer");

                context.browsedEquipmentId = -1;
                Assert.IsFalse(button.OnPress());
                CollectionAssert.IsEmpty(texts, "nothing without a browsed equipment");
                context.browsedEquipmentId = 78;
                Assert.IsFalse(button.OnPress());
                CollectionAssert.AreEqual(new[] { 8019 }, texts, "2 open lines against 3");
                context.pickedSlot = 4;
                Assert.IsTrue(button.OnPress(), "a picked slot without a record passes");
                Assert.AreEqual(0, bench.bench.root.ComponentsInChildren<GameScripts.Screens.Notices.ToastPopup>(true).Length, "and nothing is offered");
            }
        }

        [TestCase(1, 8005, 0)]
        [TestCase(2, 0, 1)]
        public void TheModeButtonPassesKind2OnAndClosesItsPanel(int kind, int text, int passed)
        {
            using (var bench = new ItemBench())
            {
                RefineBench.RaiseTexts();
                List<int> texts = RefineBench.TextMessages();
                Hub.refineSlotContext.choiceKind = kind;
                var button = bench.Child("mode").AddComponentOfType<RefineModeButton>();
                button.targetObject = bench.Child("target");
                var counter = button.targetObject.AddComponentOfType<ModeMessageCounter>();
                button.closeObject = bench.Child("panel");
                button.OnPress();
                CollectionAssert.AreEqual(text == 0 ? new int[0] : new[] { text }, texts);
                Assert.AreEqual(passed, counter.received);
                Assert.IsFalse(button.closeObject.activeSelf);
            }
        }
    }
}
