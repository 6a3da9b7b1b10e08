// The character page on the item bench: its texts from the player, union and attribute records and
// the three hub events, the name written once, the model dressed through the equipment presenter
// (the costume over position 1, other kinds leaving the model alone), the equipment slots ordered by
// name with both entries of a duplicate name on the first, and a resubscription that handles every bag event once.
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using GameScripts.Screens.Items;
using GameScripts.Sprites;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class CharacterInfoPanelTests
    {
        static GameEventHub Hub { get { return CharacterBench.Hub; } }

        static CharacterInfoPanel Panel(CharacterBench bench)
        {
            var panel = bench.Script<CharacterInfoPanel>("character page");
            panel.levelText = bench.Text("level");
            panel.nameText = bench.Text("name");
            panel.titleText = bench.Text("title");
            panel.unionText = bench.Text("union");
            panel.numberText = bench.Text("number");
            panel.attributeText = bench.Text("attribute");
            return panel;
        }

        static void Labels()
        {
            CharacterBench.Label(1005, "Lv{0}");
            CharacterBench.Label(6072, "Union");
            CharacterBench.Label(6309, "none");
            CharacterBench.Label(9159, "Title");
            CharacterBench.Label(3283, "Power");
            CharacterBench.Label(3238, "Elder");
        }

        static string Choice(SpriteTextureSwap.ModelPart part) { return part.choice != null ? part.choice.name : null; }

        static void Wear(int cell, int id) { ItemBench.Put(Inventory.EquippedBag, cell, ItemBench.Item(id)); }

        static ItemSlot Cell(CharacterInfoPanel panel, string name)
        {
            GameObject cell = UIKit.UIKitTools.AddChild(panel.GameObjectGetter());
            cell.name = name;
            return ItemBench.Slot<ItemSlot>(cell);
        }

        static void AddSlots(CharacterInfoPanel panel, int count)
        {
            for (int i = 0; i < count; i++)
                Cell(panel, "slot" + i);
        }

        [Test]
        public void TheTextsFollowThePlayerUnionAndAttributeRecords()
        {
            using (var bench = new CharacterBench())
            {
                Labels();
                SocketStruct102 player = CharacterBench.Player("Aster", 12);
                player.Field7 = 4711;
                player.Field34 = new SocketStruct150 { Field2 = 3 };
                CharacterBench.UseTitles();
                Hub.unionRecord = new UnionRecord { name = "Wolves", number = 7, memberRank = 2 };
                Hub.playerHeader = CharacterBench.Attributes();
                CharacterInfoPanel panel = Panel(bench);
                CharacterBench.Enable(panel);
                panel.Begin();
                Assert.AreEqual("[c8b078]Aster", panel.nameText.GetText());
                Assert.AreEqual("[ffd24a]Lv12", panel.levelText.GetText());
                Assert.AreEqual("[c8b078]Player no.[-] 4711", panel.numberText.GetText());
                Assert.AreEqual("[c8b078]Union[-] [ffffff]Wolves 7 Elder[-]", panel.unionText.GetText());
                Assert.AreEqual("[c8b078]Title[-] [ffffff]Champion of the arena[-]", panel.titleText.GetText(), "the marker is removed");
                Assert.AreEqual("[c8b078]Power[-] [ffffff]1717[-]", panel.attributeText.GetText());

                player.Field2 = "Renamed";
                player.Field3 = 13;
                GameEventHub.RaiseSignal173();
                Assert.AreEqual("[c8b078]Aster", panel.nameText.GetText(), "the name is written once");
                Assert.AreEqual("[ffd24a]Lv13", panel.levelText.GetText());
                player.Field3 = 14;
                GameEventHub.RaiseSignal140(true);
                Assert.AreEqual("[ffd24a]Lv14", panel.levelText.GetText(), "an experience change shows the level");

                Hub.unionRecord = new UnionRecord();
                player.Field34 = null;
                GameEventHub.RaiseSignal134();
                Assert.AreEqual("[c8b078]Union[-] [ffffff]none[-]", panel.unionText.GetText());
                Assert.AreEqual("[c8b078]Title[-] [ffffff]none[-]", panel.titleText.GetText());

                Hub.playerHeader = null;
                Hub.unionRecord = new UnionRecord { name = "Later" };
                GameEventHub.RaiseSignal134();
                Assert.AreEqual("[c8b078]Union[-] [ffffff]none[-]", panel.unionText.GetText(), "no attribute record: the lines stay");

                panel.GameObjectGetter().SetActive(false);
                player.Field3 = 20;
                GameEventHub.RaiseSignal140(false);
                GameEventHub.RaiseSignal173();
                Assert.AreEqual("[ffd24a]Lv14", panel.levelText.GetText(), "disabled: unsubscribed");
            }
        }

        [Test]
        public void TheCostumeHoldsPartBAndOtherKindsLeaveTheModelAlone()
        {
            using (var bench = new CharacterBench())
            using (var models = new ModelBench(bench.bench))
            {
                CharacterBench.Player("Aster", 10).Field5 = 2;
                Wear(0, 1001);
                Wear(1, 1002);
                Wear(5, 1003);
                Wear(8, 7003);
                var loads = new HeldLoads();
                CharacterInfoPanel panel = Panel(bench);
                panel.model = models.Model(CharacterInfoPanel.ModelObjectName, loads);
                AddSlots(panel, 10);
                CharacterBench.Enable(panel);
                panel.Begin();
                Assert.AreEqual(2, panel.model.kind, "the player's character kind");
                Assert.AreEqual("figure/plainrobe", Choice(panel.model.partB), "the costume, not position 1");
                Assert.AreEqual("figure/greyset", Choice(panel.model.partA), "kind 5 changed nothing");

                ItemBench.Put(0, 3, Hub.inventory.GetBag(Inventory.EquippedBag).GetItemAt(1));
                ClientItem helm = ItemBench.Put(Inventory.EquippedBag, 1, ItemBench.Item(1002, 1, 9));
                GameEventHub.RaiseSignal178(helm, ItemBag.Pack(0, 4));
                Assert.AreEqual("figure/plainrobe", Choice(panel.model.partB), "a new position-1 item under the costume");
                GameEventHub.RaiseSignal173();
                Assert.AreEqual("figure/plainrobe", Choice(panel.model.partB), "also after a full refresh");
                Assert.AreEqual(1002, ((ItemSlot)panel.GetEquipSlots()[1]).GetData().GetId(), "the slot shows the item under it");
            }
        }

        [Test]
        public void ResubscribingWhileEnabledHandlesEachBagEventOnce()
        {
            using (var bench = new CharacterBench())
            using (var models = new ModelBench(bench.bench))
            {
                Wear(0, 1001);
                var loads = new HeldLoads();
                CharacterInfoPanel panel = Panel(bench);
                panel.model = models.Model(CharacterInfoPanel.ModelObjectName, loads);
                AddSlots(panel, 9);
                CharacterBench.Enable(panel);
                panel.ResubscribeEquipment();
                int before = loads.held.Count;
                ClientItem sword = Hub.inventory.GetBag(Inventory.EquippedBag).GetItemAt(0);
                GameEventHub.RaiseSignal178(sword, ItemBag.Pack(0, 2));
                Assert.AreEqual(before + 1, loads.held.Count, "one part load for one move");
            }
        }

        [Test]
        public void SlotsAreOrderedByNameAndADuplicateNameTakesTheFirstOfItsName()
        {
            using (var bench = new CharacterBench())
            {
                CharacterInfoPanel panel = Panel(bench);
                ItemSlot first = Cell(panel, "slot1");
                Cell(panel, "slot0");
                Cell(panel, "slot1");
                ItemSlot last = Cell(panel, "slot2");
                ItemSlot[] slots = panel.GetEquipSlots();
                Assert.AreEqual(4, slots.Length);
                Assert.AreEqual("slot0", slots[0].GameObjectGetter().name);
                Assert.AreSame(first, slots[1], "the first of the two");
                Assert.AreSame(first, slots[2], "both entries of the name");
                Assert.AreSame(last, slots[3], "a later slot keeps its position");
                Assert.AreEqual(1, bench.warnings.FindAll(w => w.Contains("\"slot1\"")).Count);
            }
        }
    }
}
