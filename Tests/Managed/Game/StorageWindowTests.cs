// The storage window put together from its sample panels by the window assembler, the switch and
// the closer between the panels, the rising texts of both panels, and the window's small scripts.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Storage;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class StorageWindowTests
    {
        static GameEventHub Hub { get { return StorageBench.Hub; } }

        [Test]
        public void TheAssemblerWiresBothPanelsAndTheSwitchAndCloserGoBetweenThem()
        {
            using (var bench = new StorageBench())
            {
                GameObject content = bench.items.Child("content");
                var assembler = bench.items.Child("storage window").AddComponentOfType<WindowAssembler>();
                assembler.content = content;
                assembler.Assemble();
                var reward = assembler.ComponentsInChildren<RewardRecordScreen>(true).Single();
                var equipment = assembler.ComponentsInChildren<EquipmentScreen>(true).Single();
                Assert.AreSame(reward, equipment.firstPanelSwitch.secondPanel);
                Assert.AreSame(reward, equipment.secondPanelSwitch.secondPanel);
                Assert.AreSame(content, equipment.content);
                Assert.AreSame(equipment.GameObjectGetter(), reward.closer.objectToShow);
                Assert.IsFalse(equipment.GameObjectGetter().activeSelf, "the equipment panel starts hidden");

                equipment.GameObjectGetter().SetActiveRecursively(true);
                reward.GameObjectGetter().SetActiveRecursively(false);
                ((socket_struct.SocketStruct102)Hub.selfInfo).Field4 = 900;
                equipment.firstPanelSwitch.ShowSecond();
                Assert.IsTrue(reward.GameObjectGetter().activeSelf);
                Assert.IsFalse(equipment.GameObjectGetter().activeSelf);
                reward.createdObjects.Add(bench.items.Child("a marker"));
                reward.closer.Close();
                Assert.IsTrue(equipment.GameObjectGetter().activeSelf);
                Assert.IsFalse(reward.GameObjectGetter().activeSelf);
                CollectionAssert.IsEmpty(reward.createdObjects, "the closer destroys the icons");

                equipment.AddOverlay();
                EmptyComponent overlay = equipment.ComponentsInChildren<EmptyComponent>(true).Single();
                Assert.AreEqual(-30f, overlay.TransformGetter().LocalPositionGetter().z);
            }
        }

        [Test]
        public void AMissingPanelIsLoggedAndNothingIsBuilt()
        {
            using (var bench = new StorageBench())
            using (var screen = new BenchScreen())
            {
                Singleton<ResourceModeConfig>.instance.resourceMode = -1;
                var assembler = bench.items.Child("storage window").AddComponentOfType<WindowAssembler>();
                assembler.Assemble();
                Singleton<ResourceModeConfig>.instance.resourceMode = GameScripts.Config.AssetSource.FromResources;
                Assert.AreEqual(0, assembler.TransformGetter().GetChildCount());
                Assert.IsTrue(screen.errors.Any(e => e.Contains("ui/storage/reward panel")), string.Join("; ", screen.errors.ToArray()));
            }
        }

        [Test]
        public void RisingTextsAppearUnderTheirTargetsAndTheRewardOneOnlyOnce()
        {
            using (var bench = new StorageBench())
            {
                GameObject equipmentTarget = bench.items.Child(EquipmentScreen.RisingTextRootName);
                GameObject rewardTarget = bench.items.Child(RewardRecordScreen.RisingTextRootName);
                EquipmentScreen equipment = bench.Screen(0);
                equipment.GameObjectGetter().active = true;
                GameEventHub.RaiseSignal080(4, "lost");
                RisingTextPopup text = equipmentTarget.ComponentsInChildren<RisingTextPopup>(true).Single();
                Assert.AreEqual(4, text.kind);
                Assert.AreEqual("lost", text.GetComponent<UITextWidget>().GetText());
                Assert.AreEqual(-150f, text.TransformGetter().LocalPositionGetter().z);

                var reward = bench.items.Child("reward").AddComponentOfType<RewardRecordScreen>();
                reward.ShowRisingText(1, "first");
                reward.ShowRisingText(1, "second");
                Assert.AreEqual(1, rewardTarget.ComponentsInChildren<RisingTextPopup>(true).Length, "one until the flag is cleared");
                GameEventHub.ResetViewFlags();
                reward.ShowRisingText(1, "third");
                Assert.AreEqual(2, rewardTarget.ComponentsInChildren<RisingTextPopup>(true).Length);
            }
        }

        [Test]
        public void TheSmallScriptsShowTheirNoticeSendTheSlotActionAndResetTheSelection()
        {
            using (var bench = new StorageBench())
            {
                bench.Server();
                GameObject holder = bench.items.Child("notice panel");
                var panel = holder.AddComponentOfType<TextNoticePanel>();
                panel.label = UIKitTools.AddWidget<UITextWidget>(holder);
                panel.extra = UIKitTools.AddChild(holder);
                panel.extra.active = false;
                panel.Show(null);
                Assert.AreEqual("", panel.label.GetText());
                panel.Show(5207);
                Assert.AreEqual("T5207", panel.label.GetText());
                panel.ShowExtra();
                Assert.IsTrue(panel.extra.activeSelf);
                Hub.noticeShowing = true;
                panel.Show(123456);
                UIKitTestSupport.ScriptedInput.Frame();
                Assert.IsTrue(panel == null, "an id without a row closes the panel");
                Assert.IsFalse(Hub.noticeShowing);

                EquipmentScreen owner = bench.Screen(1);
                ItemSlotCell cell = owner.cells[0];
                cell.SetSlotIndex(3);
                cell.SetSlotId(0x25);
                var action = bench.items.Child("slot action").AddComponentOfType<SlotActionButton>();
                action.SendMessage("OnClick", UIMessages.DontRequireReceiver);
                action.SetCell(cell);
                action.SendMessage("OnClick", UIMessages.DontRequireReceiver);
                CollectionAssert.AreEqual(new[] { 3, 0x25 }, bench.Requests(10307, 1, 2).Single());
                Assert.AreEqual(1, bench.CountRequests(10307), "no cell: nothing");

                owner.SetDragCell(cell);
                owner.GetMoveRecord().sourceSlotId = 7;
                var reset = bench.items.Child("reset").AddComponentOfType<EquipmentResetButton>();
                reset.screen = owner;
                reset.SendMessage("OnClick", UIMessages.DontRequireReceiver);
                Assert.IsNull(owner.GetDragCell());
                Assert.AreEqual(-1, owner.GetMoveRecord().sourceSlotId);
            }
        }
    }
}
