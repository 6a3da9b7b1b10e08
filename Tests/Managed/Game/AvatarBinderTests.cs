// The avatar binders on a character model whose loads wait: the job, the worn looks with the
// costume rule, the forwarding binders and an avatar object that appears later.
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.Screens.Character;
using GameScripts.Sprites;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class AvatarBinderTests
    {
        static string Choice(SpriteTextureSwap.ModelPart part) { return part.choice != null ? part.choice.name : null; }

        static void Wear(int cell, int id) { ItemBench.Put(Inventory.EquippedBag, cell, ItemBench.Item(id)); }

        [Test]
        public void EmptySlotsResetBothPartsToTheJobsLook()
        {
            using (var items = new ItemBench())
            using (var bench = new ModelBench(items.bench))
            {
                ItemBench.Hub.selfInfo = new SocketStruct102 { Field3 = 10, Field5 = 2 };
                var loads = new HeldLoads();
                SpriteTextureSwap avatar = bench.Model(EquippedAvatarBinder.ObjectName, loads);
                avatar.GameObjectGetter().SetActive(false);
                var binder = bench.bench.Child("binder").AddComponentOfType<EquippedAvatarBinder>();
                binder.avatar = avatar;
                binder.SetUp();
                Assert.IsTrue(avatar.GameObjectGetter().activeSelf, "the avatar is shown");
                Assert.AreEqual(2, avatar.kind, "the player's job");
                Assert.AreEqual("", Choice(avatar.partA));
                Assert.AreEqual("", Choice(avatar.partB));
            }
        }

        // A slot-0 look of null leaves the part as it was.
        [TestCase(7001, "figure/robe", "figure/hood", TestName = "ACostumeOverridesBothSlots")]
        [TestCase(7003, "figure/plainrobe", null, TestName = "ACostumeWithoutAPairLeavesSlot0")]
        [TestCase(0, "figure/standset", "figure/greyset", TestName = "WithoutACostumeTheWornLooks")]
        public void WornLooks(int costume, string part1, string part0)
        {
            using (var items = new ItemBench())
            using (var bench = new ModelBench(items.bench))
            {
                Wear(0, 1001);
                Wear(1, 1002);
                if (costume > 0)
                    Wear(8, costume);
                var loads = new HeldLoads();
                SpriteTextureSwap avatar = bench.Model(EquippedAvatarBinder.ObjectName, loads);
                avatar.SetPartA("figure/ring");
                var binder = bench.bench.Child("binder").AddComponentOfType<EquippedAvatarBinder>();
                binder.SetUp();
                Assert.AreSame(avatar, binder.avatar, "found by its object name");
                Assert.AreEqual(part1, Choice(avatar.partB));
                Assert.AreEqual(part0 ?? "figure/ring", Choice(avatar.partA));

                avatar.SetPartA("");
                avatar.SetPartB("");
                var sync = bench.bench.Child("sync").AddComponentOfType<AvatarEquipmentSync>();
                sync.target = binder;
                sync.Apply();
                Assert.AreEqual(part1, Choice(avatar.partB), "the same through the linked binder");
                Assert.AreEqual(part0 ?? "", Choice(avatar.partA));
            }
        }

        [Test]
        public void AMissingAvatarIsFoundByALaterSetUp()
        {
            using (var bench = new ModelBench())
            {
                var binder = bench.bench.Child("binder").AddComponentOfType<SecondPreviewAvatarBinder>();
                binder.SetUp();
                binder.ApplySlot0Look("figure/greyset");
                binder.ApplyExtraLook("figure/attack");
                binder.ApplyJob();
                Assert.IsNull(binder.avatar);
                var loads = new HeldLoads();
                SpriteTextureSwap avatar = bench.Model(SecondPreviewAvatarBinder.ObjectName, loads);
                bench.Model(PreviewAvatarBinder.ObjectName, loads);
                binder.SetUp();
                Assert.AreSame(avatar, binder.avatar);
                binder.ApplySlot0Look("figure/greyset");
                binder.ApplyExtraLook("figure/attack");
                Assert.AreEqual("figure/greyset", Choice(avatar.partA));
                Assert.AreEqual("figure/attack", loads.held[1].tag);
            }
        }
    }
}
