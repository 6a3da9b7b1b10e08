// The refine pages' strip of the equipment in container 3: three slots show at a time, the middle
// one (white) is the browsed equipment, its neighbours grey. A swipe moves the strip one slot with a
// spring; the browsed equipment's name and open lines show under it and its unique id goes into the
// refine record (-1 past the last equipment). Rebuilt whenever the refine slots change.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefineEquipmentCarousel : MonoBehaviour
    {
        public const int ListedContainer = 3;
        public const float Step = 119f;
        public const float FirstSlotX = 39f;
        public const float SpringStrength = 5f;
        public const int LastIndex = 25;
        public const int TowardsStart = 0;
        public const int TowardsEnd = 1;
        public static readonly Color Grey = RefineLineText.Grey;

        public ItemSlot[] slotViews;
        public GameObject[] lineLabels;
        public UITextWidget nameLabel;
        public List<ClientItem> entries;
        public int index;
        public bool moving;

        public RefineEquipmentCarousel()
        {
            entries = new List<ClientItem>();
            index = -1;
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }
        void Update() { CheckArrived(); }

        public void SetUp()
        {
            Hub.RefineSlotsChanged += OnRefineSlotsChanged;
            Build();
            Recenter();
            ShowSelected();
        }

        public void TearDown()
        {
            Hub.RefineSlotsChanged -= OnRefineSlotsChanged;
            entries.Clear();
            var spring = GetComponent<SpringMover>();
            if (spring != null && spring.enabled)
                spring.enabled = false;
        }

        public void OnRefineSlotsChanged()
        {
            Build();
            ShowSelected();
        }

        // Entry 0 is an empty placeholder; the equipment of the container follow in slot order.
        public void Build()
        {
            entries.Clear();
            entries.Add(null);
            ItemBag bag = Hub.inventory != null ? Hub.inventory.GetBag(ListedContainer) : null;
            if (bag != null)
                for (int i = 0; i < bag.GetSlotCount(); i++)
                {
                    ClientItem item = bag.GetItemAt(i);
                    if (item == null)
                        continue;
                    ClientItem copy = item.Clone();
                    copy.valueA = 0;
                    entries.Add(copy);
                }
            if (slotViews == null)
                return;
            for (int i = 0; i < slotViews.Length; i++)
                if (slotViews[i] != null)
                {
                    slotViews[i].TransformGetter().LocalPositionSetter(new Vector3(FirstSlotX + Step * i, 0f, 0f));
                    slotViews[i].Show(null);
                }
            for (int i = 0; i < entries.Count && i < slotViews.Length; i++)
                if (slotViews[i] != null)
                    slotViews[i].Show(entries[i]);
        }

        public void Recenter()
        {
            if (entries.Count == 0)
                return;
            index = 0;
            Vector3 position = TransformGetter().LocalPositionGetter();
            TransformGetter().LocalPositionSetter(new Vector3(0f, position.y, position.z));
        }

        public ClientItem Browsed() { return index + 1 >= 0 && index + 1 < entries.Count ? entries[index + 1] : null; }

        public void ShowSelected()
        {
            ShowBrowsed();
            Highlight();
        }

        public void ShowBrowsed()
        {
            WidgetSetters.TextOrKeep(nameLabel, "");
            RefineLineText.ShowOnLabels(lineLabels, null);
            ClientItem browsed = Browsed();
            Hub.refineSlotContext.browsedEquipmentId = browsed != null ? browsed.uniqueId : -1;
            if (browsed == null)
                return;
            if (nameLabel != null)
            {
                nameLabel.SetText(browsed.GetName());
                nameLabel.SetColor(browsed.GetQualityColor());
            }
            // A later record's line overwrites an earlier one of the same index.
            if (lineLabels != null)
                foreach (RefineSlotRecord record in RefineSlotRecord.Of(browsed))
                    RefineLineText.ShowLinesOnLabels(lineLabels, record.lines);
        }

        public void Highlight()
        {
            if (index < 0)
                return;
            Tint(index, Grey);
            Tint(index + 2, Grey);
            Tint(index + 1, Color.White);
        }

        void Tint(int view, Color colour)
        {
            if (slotViews == null || view >= slotViews.Length || slotViews[view] == null)
                return;
            foreach (UIWidget widget in slotViews[view].ComponentsInChildren<UIWidget>(true))
                if (!(widget is UITextWidget))
                    widget.SetColor(colour);
        }

        public void MoveTo(float x)
        {
            Vector3 position = TransformGetter().LocalPositionGetter();
            SpringMover spring = SpringMover.Begin(GameObjectGetter(), new Vector3(x, position.y, position.z), SpringStrength);
            spring.ignoreTimeScale = true;
            spring.worldSpace = false;
            moving = true;
        }

        public void OnSwipe(int direction)
        {
            if (direction == TowardsStart && index > 0)
            {
                index--;
                MoveTo(-Step * index);
            }
            else if (direction == TowardsEnd && index >= 0 && index < LastIndex)
            {
                index++;
                MoveTo(-Step * index);
            }
            ShowSelected();
        }

        public void CheckArrived()
        {
            if (moving && System.Math.Abs(TransformGetter().LocalPositionGetter().x + Step * index) < 1f)
            {
                moving = false;
                ShowSelected();
            }
        }
    }
}
