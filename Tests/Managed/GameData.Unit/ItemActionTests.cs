using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData.Items;
using GameScripts.Screens.Items;
using NUnit.Framework;
using TarnuEngine;

namespace GameDataTests
{
    [TestFixture]
    public class ItemActionTests
    {
        // context, item type -> the actions offered, "-" for none
        public static readonly object[] TableCases =
        {
            new object[] { ItemActionContext.MainBag, 101, "4" },
            new object[] { ItemActionContext.MainBag, 21, "1 2" },
            new object[] { ItemActionContext.MainBag, 1000, "3 22" },
            new object[] { ItemActionContext.MainBag, 1613, "-" },
            new object[] { ItemActionContext.EquippedMode1, 22, "5" },
            new object[] { ItemActionContext.EquippedMode3, 22, "-" },
            new object[] { ItemActionContext.Bag4, 100, "6 7" },
            new object[] { ItemActionContext.Growth, 100, "8" },
            new object[] { ItemActionContext.Gem0, 507, "10 11 2" },
            new object[] { ItemActionContext.Gem1, 507, "12" },
            new object[] { ItemActionContext.Attachment2, 200, "15 16 17" },
            new object[] { ItemActionContext.HiddenValue3, 506, "21 19" },
            new object[] { ItemActionContext.HiddenValue12, 30, "-" },
            new object[] { ItemActionContext.None, 20, "-" },
        };

        [TestCaseSource("TableCases")]
        public void TheTableOffersTheRegisteredActions(ItemActionContext context, int type, string expected)
        {
            ItemAction[] actions = new ItemActionTable().Lookup(context, type);
            Assert.AreEqual(expected, actions == null ? "-" : string.Join(" ", actions.Select(a => ((int)a).ToString()).ToArray()));
        }

        [Test]
        public void TheActionsTextListsTheAllowedActionsOfTheItemsContext()
        {
            using (new SampleItemTables())
            {
                var inventory = SampleItemTables.Hub.inventory;
                inventory.SetBag0Size(4);
                ClientItem sword = SampleItemTables.Item(1001, 1);
                inventory.PutItem(0, sword);
                Assert.AreEqual("<buttons><button label=\"Wear\" action=\"1\" /><button label=\"Sell\" action=\"2\" /></buttons>", sword.GetExtraTipText());
                inventory.PutItem(ItemBag.Pack(8, 0), sword);
                Assert.AreEqual("<buttons><button label=\"Unequip\" action=\"5\" /></buttons>", sword.GetExtraTipText(), "equipped, enhancement mode 1");
                sword.enhance.stateFlag = 2;
                Assert.AreEqual("", sword.GetExtraTipText());
                ClientItem orb = SampleItemTables.Item(3001, 2);
                Assert.AreEqual("", orb.GetExtraTipText(), "in no bag and without a part context: nothing");
                ClientItem gem = SampleItemTables.Item(2001, 3);
                inventory.PutItem(ItemBag.Pack(1, 0), gem);
                Assert.AreEqual("<buttons><button label=\"Socket\" action=\"10\" /><button label=\"Compose\" action=\"11\" /><button label=\"Sell\" action=\"2\" /></buttons>", gem.GetExtraTipText());
                gem.hideValueLine = 3;
                Assert.AreEqual("<buttons><button label=\"Unlock\" action=\"21\" /><button label=\"Lock\" action=\"19\" /></buttons>", gem.GetExtraTipText());
            }
        }

        [Test]
        public void OnlyActionsZeroTwoAndSevenDependOnTheItem()
        {
            using (new SampleItemTables())
            {
                ClientItem scroll = SampleItemTables.Item(5002);
                ClientItem orb = SampleItemTables.Item(3001);
                foreach (ItemAction action in Enum.GetValues(typeof(ItemAction)))
                {
                    bool dependent = action == ItemAction.Action0 || action == ItemAction.Action2 || action == ItemAction.Action7;
                    if (!dependent)
                        Assert.IsTrue(ItemActions.IsActionAllowed(scroll, action) && ItemActions.IsActionAllowed(orb, action), action.ToString());
                }
                Assert.IsFalse(ItemActions.IsActionAllowed(scroll, ItemAction.Action0), "its request switch is set");
                Assert.IsTrue(ItemActions.IsActionAllowed(orb, ItemAction.Action0));
                Assert.IsFalse(ItemActions.IsActionAllowed(orb, ItemAction.Action2), "its value line is hidden");
                Assert.IsTrue(ItemActions.IsActionAllowed(scroll, ItemAction.Action7));
            }
        }

        [Test]
        public void ActionsWithoutEffectAnswerAsTheTableSays()
        {
            using (new SampleItemTables())
            {
                ClientItem item = SampleItemTables.Item(5001, 9);
                Assert.IsFalse(ItemActions.ExecuteAction(item, ItemAction.Action20));
                foreach (ItemAction action in new[] { ItemAction.Action9, ItemAction.Action19, ItemAction.Action21 })
                    Assert.IsTrue(ItemActions.ExecuteAction(item, action));
                Assert.IsFalse(ItemActions.ExecuteAction("not an item", ItemAction.Action9));
                Assert.IsFalse(ItemActions.ExecuteAction(item, (ItemAction)25));
                var screens = (SceneItemScreens)ItemScreens.current;
                Assert.IsTrue(ItemActions.ExecuteAction(item, ItemAction.Action13));
                Assert.AreEqual(ItemAction.Action13, screens.handedOver.Single().Key);
            }
        }

        [Test]
        public void UsingAnItemOfTooHighALevelAndAnotherClassExplainsBoth()
        {
            using (var tables = new SampleItemTables(playerLevel: 2, playerClass: 3))
            {
                ClientItem helm = SampleItemTables.Item(1002, 4);
                Assert.IsFalse(ItemActions.UseItem(helm, null, true, 0));
                CollectionAssert.AreEqual(new[] { "1100:Your level is too low.", "1103:Your class cannot use this item." }, tables.texts);
                tables.texts.Clear();
                Assert.IsFalse(ItemActions.UseItem(helm, null, false, 0));
                Assert.IsEmpty(tables.texts, "nothing to explain");
                Assert.IsFalse(ItemActions.UseItem(SampleItemTables.Item(6001), null, true, 0));
                CollectionAssert.AreEqual(new[] { "1105:This item cannot be used here." }, tables.texts, "no use flag");
                ItemActions.RequestIfAllowed(SampleItemTables.Item(5002));
                Assert.AreEqual("105:This item cannot be looked up.", tables.texts.Last());
            }
        }

        [Test]
        public void ComposeNeedsAStackAndTheMaterials()
        {
            using (new SampleItemTables())
            {
                var plan = new ComposePlan();
                Assert.IsTrue(plan.CanCompose(), "no recipe");
                Inventory inventory = SampleItemTables.Hub.inventory;
                inventory.SetBag0Size(4);
                inventory.PutItem(0, SampleItemTables.Item(6001, 1, valueA: 3));
                inventory.PutItem(1, SampleItemTables.Item(2001, 2, valueA: 1));
                Assert.IsTrue(plan.LoadMaterials(ItemTables.Compose.GetRow(1)));
                Assert.AreEqual(new[] { 3, 1 }, plan.owned.Take(2).ToArray());
                Assert.AreEqual("Iron Ore", plan.materialNames[0]);
                Assert.AreEqual("Bronze Helm", plan.result.GetName());
                Assert.IsTrue(plan.CanCompose());
                plan.mainItem = SampleItemTables.Item(1001, 3, valueA: 0);
                Assert.IsFalse(plan.CanCompose(), "a stack of 0");
                plan.mainItem.valueA = 1;
                plan.owned[0] = 2;
                Assert.IsFalse(plan.CanCompose(), "2 of 3 ore");
                Assert.AreEqual(1002, plan.BuildResultPreview().GetId());
            }
        }

        [Test]
        public void RangeColoursBandTheRangeAndAnEqualRangeIsGreenThenYellow()
        {
            using (new SampleItemTables())
            {
                RefineSlotContext preview = SampleItemTables.Hub.refineSlotContext;
                // Quality 4 of type 1: lower 40, upper 100, step 20.
                var cases = new[]
                {
                    Tuple.Create(39, Color.White), Tuple.Create(40, Color.Green), Tuple.Create(60, Color.Green),
                    Tuple.Create(61, ClientItemInfo.tipColorBlue), Tuple.Create(80, ClientItemInfo.tipColorBlue),
                    Tuple.Create(99, ClientItemInfo.tipColorPurple), Tuple.Create(100, ClientItemInfo.tipColorYellow),
                };
                foreach (var c in cases)
                    Assert.AreEqual(c.Item2, preview.RangeColour(4, 1, c.Item1), "value {0}", c.Item1);
                Assert.AreEqual(Color.Green, preview.RangeColour(4, 4, 50), "upper = lower = 50");
                Assert.AreEqual(ClientItemInfo.tipColorYellow, preview.RangeColour(4, 4, 51));
                Assert.AreEqual(Color.White, preview.RangeColour(4, 9, 50), "no range row");
                Assert.IsTrue(preview.IsAtUpper(3, 1, 0), "quality 3 has the range 0..0");
                Assert.IsFalse(preview.IsAtUpper(3, 1, 100));
                Assert.IsTrue(preview.IsAtUpper(6, 1, 160));
            }
        }

        [Test]
        public void ContainedEntriesAndSocketsAreFoundByUniqueId()
        {
            using (new SampleItemTables())
            {
                RefineSlotContext preview = SampleItemTables.Hub.refineSlotContext;
                ClientItem charm = SampleItemTables.InMap(SampleItemTables.Item(4001, 50));
                var first = new socket_struct.StructItemContent { Field1 = 1, Field2 = 4002 };
                Assert.IsFalse(preview.StoreContainedEntry(50, first));
                Assert.IsTrue(preview.StoreContainedEntry(50, new socket_struct.StructItemContent { Field1 = 1, Field2 = 4003 }));
                Assert.AreEqual(1, charm.contents.Count, "the same place is replaced");
                Assert.AreEqual(4003, preview.GetContainedEntry(50, 1).Field2);
                Assert.IsFalse(preview.StoreContainedEntry(51, first), "no such item");
                preview.RemoveContainedEntry(50, 1);
                Assert.IsNull(preview.GetContainedEntry(50, 1));
                Assert.AreEqual(-1, preview.GetAttachmentGroup(9999));

                ClientItem sword = SampleItemTables.InMap(SampleItemTables.Item(1001, 60, "gems1,1,2001;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1"));
                Assert.IsTrue(preview.IsSocketOpen(60, 2));
                Assert.IsFalse(preview.IsSocketOpen(60, 3));
                Assert.AreEqual(2, preview.CountOpenSockets(60));
                Assert.AreEqual(2001, preview.GetSocketGem(60, 1));
                Assert.AreEqual(0, preview.GetSocketGem(60, 7));
                Assert.AreEqual(0, preview.CountOpenSockets(61));
                Assert.AreNotSame(sword, preview.GetStoneItem(60));
                Assert.AreEqual(60, preview.GetStoneItem(60).uniqueId);
            }
        }

        sealed class Keyed : IKeyedEntry
        {
            public int key;
            public int Key { get { return key; } }
        }

        [Test]
        public void TheRecentListKeepsTheTenNewestAndAddsAbsentKeysOnce()
        {
            var recent = new RecentList();
            for (int i = 0; i < 10; i++)
                recent.PushFront(i);
            recent.PushFront(10);
            Assert.AreEqual(new object[] { 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }, recent.items.ToArray());
            var keyed = new RecentList();
            keyed.AddAllIfAbsent(new[] { new Keyed { key = 3 }, new Keyed { key = 3 }, new Keyed { key = 4 } });
            Assert.AreEqual(new[] { 3, 4 }, keyed.items.Cast<Keyed>().Select(k => k.key).ToArray());
        }
    }
}
