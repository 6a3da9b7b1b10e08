// The character pages' sample prefabs put on the screen bench, and the gear window's attribute page:
// each script finds its widgets, slots and bar parts wired and fills them from the hub's records.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Character;
using GameScripts.Screens.Items;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class CharacterPrefabTests
    {
        static T Load<T>(CharacterBench bench, string prefab) where T : Component
        {
            GameObject made = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/character/" + prefab));
            Assert.IsNotNull(made, prefab);
            return made.GetComponent<T>();
        }

        [Test]
        public void TheCharacterPageAndTheRolePanelFillTheirTextsAndSlots()
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.Label(1005, "Lv{0}");
                foreach (int id in new[] { 3283, 9028, 5404 })
                    CharacterBench.Label(id, "L");
                CharacterBench.Player("Aster", 12);
                CharacterBench.Hub.playerHeader = CharacterBench.Attributes();
                CharacterBench.Hub.playerBook.currentRole = new RoleRecord { name = "Role", level = 3, attributes = CharacterBench.Attributes() };
                ItemBench.Put(GameScripts.GameData.Items.Inventory.EquippedBag, 4, ItemBench.Item(1003));

                var page = Load<CharacterInfoPanel>(bench, "character page");
                page.Begin();
                Assert.AreEqual("[c8b078]Aster", page.nameText.GetText());
                Assert.AreEqual("[ffd24a]Lv12", page.levelText.GetText());
                StringAssert.EndsWith("[ffffff]1717[-]", page.attributeText.GetText());
                ItemSlot[] slots = page.GetEquipSlots();
                Assert.AreEqual(9, slots.Length);
                Assert.AreEqual("slot 4", slots[4].GameObjectGetter().name);
                Assert.AreEqual(1003, slots[4].GetData().GetId(), "the presenter filled the equipment slot");

                var role = Load<RoleInfoPanel>(bench, "role panel");
                role.Show();
                Assert.AreEqual(10, role.slots.Length);
                Assert.AreEqual("[c8b078]Role", role.nameText.GetText());
                StringAssert.EndsWith("[ffffff]1919[-]", role.attributeText19.GetText());
                StringAssert.EndsWith("[ffffff]202[-]", role.attributeText2.GetText());
            }
        }

        [Test]
        public void TheBarsAndTheAttributePageShowThePlayersValues()
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.UseLevels();
                CharacterBench.UseLevelCap("60");
                CharacterBench.Label(9042, "L");
                var player = CharacterBench.Player("Aster", 10);
                player.Field4 = 2500;
                player.Field6 = 80;
                player.Field12 = 123;
                CharacterBench.Hub.playerHeader = CharacterBench.Attributes();

                var stats = Load<PlayerStatsBar>(bench, "stats bar");
                Assert.AreEqual("123", stats.primaryLabel.label.GetText());
                Assert.AreEqual("80", stats.energyText.GetText());

                // The attribute page is the gear window's second page, filled once its tab shows it.
                var gear = Load<Transform>(bench, "gear window");
                GameObject page = gear.Find("pages/attributes").GameObjectGetter();
                var attributes = page.GetComponent<AttributeStatsPanel>();
                Assert.AreEqual("", attributes.statText1.GetText() ?? "", "nothing written while the page is put away");
                page.active = true;
                StringAssert.EndsWith("[ffffff]1212[-]", attributes.statText1.GetText());

                var experience = Load<ExperienceBar>(bench, "experience bar");
                Assert.AreEqual("50%", experience.percentLabel.GetText());
                Assert.AreEqual(200f, experience.bar.fullSize.x, "the length source's scale");
                var ticks = experience.GameObjectGetter().SearchComponentInChildren<TickBar>();
                ticks.Layout();
                Assert.AreEqual(20f, ticks.tick1.transform.LocalPositionGetter().x, 1e-4);
                Assert.AreEqual(200f, ticks.tick10.transform.LocalPositionGetter().x, 1e-4);
            }
        }
    }
}
