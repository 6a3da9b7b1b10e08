// The role information panel: every text from one role record (rank 0 and an empty group falling
// back to text 6309, a missing attribute block keeping the lines), the equipped items in their
// slots dressing the avatar (kind 8 like kind 1), emptied slots and the equipment bag.
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using GameScripts.Screens.Items;
using GameScripts.Sprites;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class RoleInfoPanelTests
    {
        static readonly string[] TextFields = { "levelText", "nameText", "groupText", "rankText", "attributeText17", "scoreText" };
        // Widget number, label text id; the widget shows the attribute of its number.
        static readonly int[,] Lines =
        {
            { 5, 9031 }, { 6, 9037 }, { 4, 5406 }, { 3, 5405 }, { 9, 9033 }, { 10, 9039 }, { 12, 9042 }, { 15, 9036 },
            { 11, 9034 }, { 16, 9040 }, { 13, 9041 }, { 14, 9035 }, { 18, 9369 }, { 2, 5404 }, { 19, 9028 },
        };

        static UITextWidget Text(RoleInfoPanel panel, string field) { return (UITextWidget)typeof(RoleInfoPanel).GetField(field).GetValue(panel); }

        static RoleInfoPanel Panel(CharacterBench bench, int slotCount)
        {
            var panel = bench.Script<RoleInfoPanel>("role panel");
            foreach (string field in TextFields)
                typeof(RoleInfoPanel).GetField(field).SetValue(panel, bench.Text(field));
            for (int i = 0; i < Lines.GetLength(0); i++)
                typeof(RoleInfoPanel).GetField("attributeText" + Lines[i, 0]).SetValue(panel, bench.Text("attribute " + Lines[i, 0]));
            for (int i = 0; i < slotCount; i++)
            {
                GameObject cell = UIKitTools.AddChild(panel.GameObjectGetter());
                cell.name = "slot" + i;
                ItemBench.Slot<ItemSlotEx>(cell);
            }
            return panel;
        }

        static RoleRecord Role()
        {
            return new RoleRecord
            {
                name = "Aster", attributes = CharacterBench.Attributes(), groupName = "Wolves", avatarKind = 1, level = 33,
                rankId = 3, groupValue = 5, classKind = 1, score = 980,
            };
        }

        static string Choice(SpriteTextureSwap.ModelPart part) { return part.choice != null ? part.choice.name : null; }

        static int Shown(RoleInfoPanel panel, int slot) { ClientItemSeed item = panel.slots[slot].GetData(); return item != null ? item.GetId() : 0; }

        [Test]
        public void OneRoleRecordGivesEveryText()
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.UseTitles();
                CharacterBench.Label(1005, "Lv{0}");
                CharacterBench.Label(9030, "Level");
                CharacterBench.Label(6072, "Group");
                CharacterBench.Label(6309, "none");
                CharacterBench.Label(9159, "Rank");
                CharacterBench.Label(3283, "Power");
                CharacterBench.Label(3237, "Warrior");
                for (int i = 0; i < Lines.GetLength(0); i++)
                    CharacterBench.Label(Lines[i, 1], "L" + Lines[i, 1]);
                RoleRecord role = Role();
                CharacterBench.Hub.playerBook.currentRole = role;
                RoleInfoPanel panel = Panel(bench, 0);
                CharacterBench.Enable(panel);
                panel.Show();
                Assert.AreEqual("Aster", panel.roleName);
                Assert.AreEqual("[c8b078]Aster", panel.nameText.GetText());
                Assert.AreEqual("[ffd24a]Level Lv33", panel.levelText.GetText());
                Assert.AreEqual("[c8b078]980", panel.scoreText.GetText());
                Assert.AreEqual("[c8b078]Group[-] [ffffff]5 Wolves Warrior[-]", panel.groupText.GetText());
                Assert.AreEqual("[c8b078]Rank[-] [ffffff]Champion of the arena[-]", panel.rankText.GetText());
                for (int i = 0; i < Lines.GetLength(0); i++)
                    Assert.AreEqual("[c8b078]L" + Lines[i, 1] + "[-] [ffffff]" + Lines[i, 0] * 101 + "[-]",
                        Text(panel, "attributeText" + Lines[i, 0]).GetText(), "attribute " + Lines[i, 0]);
                Assert.AreEqual("[c8b078]Power[-] [ffffff]1717[-]", panel.attributeText17.GetText());

                role.rankId = 0;
                role.groupName = "";
                role.attributes = null;
                panel.Show();
                Assert.AreEqual("[c8b078]Rank[-] [ffffff]none[-]", panel.rankText.GetText(), "rank 0 uses text 6309");
                Assert.AreEqual("[c8b078]Group[-] [ffffff]none[-]", panel.groupText.GetText());
                Assert.AreEqual("[c8b078]Power[-] [ffffff]1717[-]", panel.attributeText17.GetText(), "no attribute block: the lines stay");
            }
        }

        [Test]
        public void EquippedItemsFillTheirSlotsAndDressTheAvatar()
        {
            using (var bench = new CharacterBench())
            using (var models = new ModelBench(bench.bench))
            {
                CharacterBench.Hub.playerBook.currentRole = Role();
                CharacterBench.Hub.playerBook.equippedItems.Add(ItemBench.Item(1001));
                CharacterBench.Hub.playerBook.equippedItems.Add(ItemBench.Item(7001));
                SpriteTextureSwap avatar = models.Model(RoleInfoPanel.AvatarObjectName, new HeldLoads());
                RoleInfoPanel panel = Panel(bench, 10);
                CharacterBench.Enable(panel);
                Assert.AreSame(avatar, panel.avatar, "found by its object name");
                panel.Show();
                Assert.AreEqual(1, avatar.kind, "the role's avatar kind");
                Assert.AreEqual(1001, Shown(panel, 0));
                Assert.AreEqual(7001, Shown(panel, 8));
                Assert.AreEqual("figure/greyset", Choice(avatar.partA));
                Assert.AreEqual("figure/robe", Choice(avatar.partB), "kind 8 dresses part B");

                panel.SetSlot(5, null);
                panel.SetSlot(12, ItemBench.Item(1002));
                Assert.AreEqual("figure/greyset", Choice(avatar.partA), "emptying slot 5 changes nothing");
                Assert.AreEqual("figure/robe", Choice(avatar.partB));
                panel.SetSlot(0, null);
                Assert.AreEqual("", Choice(avatar.partA), "emptying slot 0 resets part A");
                Assert.AreEqual(0, Shown(panel, 0));
                panel.SetSlot(1, null);
                Assert.AreEqual("", Choice(avatar.partB), "emptying slot 1 resets part B");

                ItemBench.Put(Inventory.EquippedBag, 1, ItemBench.Item(1002));
                panel.ShowEquipBag();
                Assert.AreEqual(1002, Shown(panel, 1));
                Assert.AreEqual(0, Shown(panel, 8));
                Assert.AreEqual("figure/standset", Choice(avatar.partB), "the bag's cells in order");
            }
        }
    }
}
