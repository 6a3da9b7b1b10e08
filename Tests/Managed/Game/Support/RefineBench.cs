// The refine pages on the item bench: equipment in the item map with refine-slot records written
// as the server sends them ("slot:stone:attr/value/state,..."), the refine pages' scripts made in
// code with their slot views, line rows and labels, and the texts they raise as general messages.
using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Screens.Workbench;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public static class RefineBench
    {
        // The texts the refine pages raise as general messages (the refusals and the hints).
        public static readonly int[] RaisedTexts = { 8005, 8018, 8019, 8020 };

        static GameEventHub Hub { get { return ItemBench.Hub; } }

        public static void RaiseTexts()
        {
            foreach (int id in RaisedTexts)
                ItemBench.SetText(id, "T" + id.ToString(CultureInfo.InvariantCulture), GameEventHub.GeneralBit);
        }

        // The ids of the general text messages raised from now on.
        public static List<int> TextMessages()
        {
            var seen = new List<int>();
            Hub.TextMessage += (id, text, kind) => seen.Add(id);
            return seen;
        }

        // "2:4001:1/150/1,2/121/2,1/0/0" is slot 2 holding stone 4001 with three lines.
        public static StructItemContent Record(string text)
        {
            string[] parts = text.Split(':');
            var entry = new StructItemContent { Field1 = Int(parts[0]), Field2 = Int(parts[1]) };
            if (parts.Length > 2 && parts[2].Length > 0)
                foreach (string line in parts[2].Split(','))
                {
                    string[] cells = line.Split('/');
                    entry.Field3.Add(new StructItemAttr { Field1 = Int(cells[0]), Field2 = Int(cells[1]), Field3 = Int(cells[2]) });
                }
            return entry;
        }

        static int Int(string text) { return int.Parse(text, CultureInfo.InvariantCulture); }

        // An equipment (the sword) in the item map at the place code, with the records.
        public static ClientItem Equipment(long uid, int placeCode, params string[] records)
        {
            ClientItem item = ItemBench.Item(1001, 1, uid);
            item.position = placeCode;
            item.contents = records.Select(Record).ToList();
            Hub.clientItemMap.Add(uid, item);
            return item;
        }

        // The worked and chosen equipment of the refine record.
        public static void Work(long uid, int chosenSlot, int kind)
        {
            RefineSlotContext context = Hub.refineSlotContext;
            context.equipmentId = uid;
            context.chosenItemId = uid;
            context.chosenSlot = chosenSlot;
            context.choiceKind = kind;
        }

        public static ItemSlot[] Slots(GameObject parent, int count)
        {
            var slots = new ItemSlot[count];
            for (int i = 0; i < count; i++)
            {
                GameObject cell = UIKitTools.AddChild(parent);
                cell.name = "slot " + i;
                cell.AddComponentOfType<UIImageWidget>();
                slots[i] = ItemBench.Slot<ItemSlot>(cell);
                slots[i].slotNumber = i;
            }
            return slots;
        }

        public static string Icon(ItemSlot slot) { return slot.GetIcon().iconName; }

        public static RefineSlotPanel SlotPanel(ItemBench bench)
        {
            GameObject holder = bench.Child("refine slots");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<RefineSlotPanel>();
            panel.slotViews = Slots(holder, 6);
            panel.materialLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            panel.kindMarkers = new[] { UIKitTools.AddChild(holder), UIKitTools.AddChild(holder) };
            panel.actionPanel = UIKitTools.AddChild(holder).AddComponentOfType<BoxCollider>();
            panel.slotPanel = UIKitTools.AddChild(holder).AddComponentOfType<BoxCollider>();
            GameObject picture = UIKitTools.AddChild(holder);
            panel.equipmentPicture = UIKitTools.AddWidget<UITextureWidget>(picture);
            panel.equipmentPicture.SetMaterial(new Material(Shader.Find("UI/Sprite")));
            holder.SetActiveRecursively(true);
            return panel;
        }

        public static RefineLineRow LineRow(GameObject parent, int lineIndex)
        {
            GameObject made = UIKitTools.AddChild(parent);
            var row = made.AddComponentOfType<RefineLineRow>();
            row.lineIndex = lineIndex;
            row.lockToggle = UIKitTools.AddChild(made).AddComponentOfType<UIToggleGuard>();
            row.closedMarker = UIKitTools.AddChild(made);
            row.lineLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(made));
            return row;
        }

        public static RefinePanel Panel(ItemBench bench)
        {
            GameObject holder = bench.Child("refine");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<RefinePanel>();
            panel.lineRows = Enumerable.Range(0, 3).Select(i => LineRow(holder, i)).ToArray();
            panel.costLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            panel.stoneSlot = Slots(holder, 1)[0];
            panel.refineButton = RewardWidgets.Button(UIKitTools.AddChild(holder));
            panel.bonusLabels = Enumerable.Range(0, 3).Select(i =>
            {
                GameObject label = UIKitTools.AddChild(holder);
                label.AddComponentOfType<UITextWidget>();
                return label;
            }).ToList();
            panel.nameLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            holder.SetActiveRecursively(true);
            return panel;
        }

        // Line label objects, each with a text widget on a child.
        public static GameObject[] LineLabels(GameObject parent)
        {
            return Enumerable.Range(0, 3).Select(i =>
            {
                GameObject label = UIKitTools.AddChild(parent);
                UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(label));
                return label;
            }).ToArray();
        }

        // "-" for a hidden label, else its text.
        public static string Labels(GameObject[] labels)
        {
            return string.Join(",", labels.Select(l => l.activeSelf ? l.SearchComponentInChildren<UITextWidget>().GetText() : "-").ToArray());
        }
    }
}
