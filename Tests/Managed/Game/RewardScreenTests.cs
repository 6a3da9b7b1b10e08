// The reward record screen: its cells filled from the storage model's reward list (kind 8 claimed
// once per record, a full main bag refusing a claim), the claim requests on the test server, the
// flying icons and rising markers of a changed list, and the confirmation notice.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Storage;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class RewardScreenTests
    {
        static GameEventHub Hub { get { return StorageBench.Hub; } }

        // A disabled reward screen of three cells in a row 60 units apart, the counter label at
        // (100, 50) under a parent at (20, 10), and the bag target at (-100, -50).
        static RewardRecordScreen Screen(StorageBench bench)
        {
            GameObject holder = bench.items.Child("reward screen");
            holder.active = false;
            var screen = holder.AddComponentOfType<RewardRecordScreen>();
            screen.itemCells = new RewardItemInfo[3];
            for (int i = 0; i < 3; i++)
            {
                GameObject cell = UIKitTools.AddChild(holder);
                cell.name = "reward " + i;
                cell.transform.LocalPositionSetter(new Vector3(-60f + 60f * i, 0f, 0f));
                var info = cell.AddComponentOfType<RewardItemInfo>();
                var image = cell.AddComponentOfType<UIImageWidget>();
                image.SetAtlas(bench.atlas);
                cell.AddComponentOfType<UISpriteFrameAnimation>();
                info.nameLabel = UIKitTools.AddWidget<UITextWidget>(cell);
                info.tapArea = UIKitTools.AddChild(cell);
                screen.itemCells[i] = info;
            }
            GameObject counterParent = UIKitTools.AddChild(holder);
            counterParent.transform.LocalPositionSetter(new Vector3(20f, 10f, 0f));
            screen.counterLabel = UIKitTools.AddWidget<UITextWidget>(counterParent);
            screen.counterLabel.TransformGetter().LocalPositionSetter(new Vector3(100f, 50f, 0f));
            GameObject target = UIKitTools.AddChild(holder);
            target.transform.LocalPositionSetter(new Vector3(-100f, -50f, 0f));
            screen.itemTarget = target.transform;
            screen.iconParent = holder.transform;
            return screen;
        }

        static ClientItemInfo Reward(int id, int count = 1)
        {
            var item = new ClientItemInfo();
            Assert.IsTrue(item.Init(id, count, 0, "", true));
            return item;
        }

        [Test]
        public void KindEightIsClaimedOncePerRecordAndClaimAllSendsMinusOne()
        {
            using (var bench = new StorageBench())
            {
                bench.Server();
                Hub.storageModel.rewardItems.Add(Reward(1001));
                Hub.storageModel.rewardItems.Add(Reward(8001));
                RewardRecordScreen screen = Screen(bench);
                screen.GameObjectGetter().active = true;
                Assert.AreSame(Hub.storageModel.rewardItems[1], screen.itemCells[1].GetRecord());
                Assert.IsTrue(screen.itemCells[1].GameObjectGetter().activeSelf);
                Assert.IsFalse(screen.itemCells[2].tapArea.activeSelf, "an empty cell shows its frame only");
                screen.Rebuild(null, 0);
                screen.Rebuild(null, 0);
                CollectionAssert.AreEqual(new[] { 1 }, bench.Requests(10304, 1, 1).Single(), "the kind-8 record's index");
                screen.ClaimAll();
                List<int[]> claims = bench.Requests(10304, 2, 1);
                CollectionAssert.AreEqual(new[] { -1 }, claims[1], "every item");
                Assert.AreEqual(2, bench.CountRequests(10304), "three rebuilds of one list claim it once");

                Hub.storageModel.rewardItems[1] = Reward(8001);
                screen.Rebuild(null, 0);
                Assert.AreEqual(3, bench.CountRequests(10304), "a newly received record is claimed again");
            }
        }

        [Test]
        public void AFullMainBagRefusesAClaimWithItsText()
        {
            using (var bench = new StorageBench())
            {
                bench.Server();
                var texts = new List<int>();
                Hub.TextMessage += (id, text, kind) => texts.Add(id);
                Hub.storageModel.rewardItems.Add(Reward(1001));
                RewardRecordScreen screen = Screen(bench);
                screen.GameObjectGetter().active = true;
                Hub.inventory.SetBag0Size(1);
                ItemBench.Put(0, 0, ItemBench.Item(2001));
                screen.itemCells[0].OnClick();
                CollectionAssert.AreEqual(new[] { 5207 }, texts);
                Assert.AreEqual(0, bench.CountRequests(10304));
                Hub.inventory.SetBag0Size(2);
                screen.itemCells[0].OnClick();
                CollectionAssert.AreEqual(new[] { 0 }, bench.Requests(10304, 1, 1).Single());
            }
        }

        [Test]
        public void ACounterIconFliesToTheCounterAndAMarkerRisesOverItsCell()
        {
            using (var bench = new StorageBench())
            {
                ((socket_struct.SocketStruct102)Hub.selfInfo).Field12 = 77;
                Hub.storageModel.rewardItems.Add(Reward(5001, 6));
                Hub.storageModel.rewardItems.Add(Reward(1001));
                RewardRecordScreen screen = Screen(bench);
                GameObject icon = bench.items.Child("flying icon");
                bench.Animation(icon, "idle");
                var effect = icon.AddComponentOfType<SelfDestroyingEffect>();
                effect.subIcon = UIKitTools.AddWidget<UIImageWidget>(icon);
                effect.speed = 80f;
                screen.flyingIconPrefab = icon;
                GameObject marker = bench.items.Child("marker");
                marker.AddComponentOfType<FlyAndFadeMarker>();
                UIKitTools.AddWidget<UITextWidget>(marker);
                screen.markerPrefab = marker;
                screen.GameObjectGetter().active = true;

                GameEventHub.RaiseSignal127(new List<int> { 0, 1, 7 }, 2);
                var flying = screen.ComponentsInChildren<SelfDestroyingEffect>(true).ToList();
                Assert.AreEqual(2, flying.Count, "index 7 has no cell");
                SelfDestroyingEffect potion = flying.Single(f => f.speed == 450f);
                Assert.AreEqual(new Vector3(120f, 60f, -100f), potion.targetPosition, "the counter label plus its parent, at z -100");
                Assert.AreEqual(-100f, potion.startPosition.z);
                Assert.AreEqual("item/potion", potion.subIcon.GetSpriteName(), "its own sprite");
                Assert.AreSame(screen.GameObjectGetter(), potion.notifyTarget);
                SelfDestroyingEffect sword = flying.Single(f => f.speed == 80f);
                Assert.AreEqual(new Vector3(-100f, -50f, 0f), sword.targetPosition, "the bag target at the prefab's speed");
                Assert.AreEqual(1, screen.createdObjects.Count, "the counter icon is not kept");
                Assert.AreEqual("item/sword", sword.ComponentsInChildren<UISpriteFrameAnimation>(true)[0].GetPrefix(), "the cell's frames fly along");

                GameEventHub.RaiseSignal127(new List<int> { 0 }, 1);
                FlyAndFadeMarker rising = screen.ComponentsInChildren<FlyAndFadeMarker>(true).Single();
                Assert.AreEqual(new Vector3(-60f, 0f, 0f), rising.start);
                Assert.AreEqual(new Vector3(-60f, 34f, 0f), rising.target, "34 units up");
                Assert.AreEqual(new Vector3(20f, 20f, 20f), rising.TransformGetter().LocalScaleGetter());
                Assert.AreEqual("T5206|6", rising.ComponentsInChildren<UITextWidget>(true)[0].GetText());
                Assert.AreEqual(2, screen.createdObjects.Count);

                potion.OnArrived();
                Assert.AreEqual("77", screen.counterLabel.GetText(), "the arrival shows the counter");
                screen.DestroyIcons();
                CollectionAssert.IsEmpty(screen.createdObjects);
            }
        }

        // The progress book's item entries are the reward list: a rebuilt book announced on
        // Signal127 (no list, or the indexes of its effects) fills the cells, an id without an item
        // keeping its place; an item action on the same event rebuilds nothing.
        [Test]
        public void TheRewardListFollowsTheRebuiltBook()
        {
            using (var bench = new StorageBench())
            {
                RewardRecordScreen screen = Screen(bench);
                screen.GameObjectGetter().active = true;
                Hub.progressBook.Rebuild(new List<int>(), new List<int> { 1001, 99999, 5001 });
                Hub.TakeRewardBook();
                GameEventHub.RaiseSignal127(null, 0);
                Assert.AreEqual(1001, screen.itemCells[0].GetRecord().GetId());
                Assert.IsNull(screen.itemCells[1].GetRecord(), "an unknown item keeps its place empty");
                Assert.IsFalse(screen.itemCells[1].tapArea.activeSelf);
                Assert.AreEqual(5001, screen.itemCells[2].GetRecord().GetId(), "the third reward in the third cell");

                Hub.progressBook.Rebuild(new List<int>(), new List<int> { 6001 });
                Hub.TakeRewardBook();
                GameEventHub.RaiseSignal127(ItemBench.Item(2001), 2);
                Assert.AreEqual(5001, screen.itemCells[2].GetRecord().GetId(), "an item action rebuilds no cell");
                GameEventHub.RaiseSignal127(new List<int> { 0 }, 1);
                Assert.AreEqual(6001, screen.itemCells[0].GetRecord().GetId());
                Assert.IsFalse(screen.itemCells[2].tapArea.activeSelf, "a reward taken leaves its cell empty");
            }
        }

        [Test]
        public void TheConfirmationCostsOneHundredAndSendsItsRequest()
        {
            using (var bench = new StorageBench())
            {
                bench.Server();
                RewardRecordScreen screen = Screen(bench);
                screen.GameObjectGetter().active = true;
                screen.AskConfirm();
                var notice = screen.GameObjectGetter().SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual("T5425|100", notice.GetText());
                notice.OnSecondButton();
                Assert.AreEqual(1, bench.CountRequests(10302), "the confirmation request");

                screen.activeMarker = bench.items.Child("active marker");
                Hub.pendingRecord.limit = 1;
                screen.RefreshActiveMarker();
                Assert.IsTrue(screen.activeMarker.activeSelf);
                GameEventHub.RaiseSignal128();
                Assert.AreEqual(1, Hub.pendingRecord.usedCount);
                Assert.IsFalse(screen.activeMarker.activeSelf, "no use left");
            }
        }
    }
}
