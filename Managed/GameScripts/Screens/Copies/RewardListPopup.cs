// A popup listing the rewards of one reward group as text lines on a background sized to fit them:
// one column for up to three lines, two columns from four on. Describe is the text of one reward.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class RewardListPopup : MonoBehaviour
    {
        public const string Separator = ": ";
        public const string CountSeparator = " x";
        public const string Closing = "";
        public const float LineScale = 20f;

        public GameObject linePrefab;
        public Component background;
        public int PopupWidth = 340;
        public int ColumnCount = 2;
        public int LineHeight = 30;
        public int LeftMargin = 20;

        // The text id and separator form of kinds 1, 2 and 4 to 11; 3 (an item) is told apart.
        static readonly Dictionary<int, int> KindTexts = new Dictionary<int, int>
        {
            { 1, 3003 }, { 2, 3004 }, { 4, 3005 }, { 5, 4031 }, { 6, 7006 }, { 7, 6005 }, { 8, 43 }, { 9, 9169 }, { 10, 9600 }, { 11, 9605 },
        };

        public void ShowRewards(Dictionary<int, List<RewardGroup>> groups, int groupId)
        {
            if (groups == null)
                return;
            foreach (List<RewardGroup> list in groups.Values)
                if (list != null)
                    foreach (RewardGroup group in list)
                        if (group != null && group.id == groupId)
                            Layout(group.entries ?? new List<RewardEntry>());
        }

        // (w, h) of a popup of n lines.
        public Vector2 SizeFor(int n)
        {
            int rows = n % 2 == 1 ? n / 2 + 2 : n / 2 + 1;
            if (n == 1)
                return new Vector2(PopupWidth - 190, LineHeight * rows);
            if (n == 2 || n == 3)
                return new Vector2(PopupWidth - 190, LineHeight * (rows + 1));
            return new Vector2(PopupWidth - 40, LineHeight * rows);
        }

        void Layout(List<RewardEntry> entries)
        {
            int n = entries.Count;
            Vector2 size = SizeFor(n);
            if (background != null)
            {
                Transform shown = background.TransformGetter();
                shown.LocalScaleSetter(new Vector3(size.x, size.y, 0f));
                shown.LocalPositionSetter(new Vector3(size.x / 2f, size.y / 2f, 0f));
            }
            if (linePrefab == null)
                return;
            for (int i = 0; i < n; i++)
            {
                var line = (GameObject)Object.Clone(linePrefab);
                Transform placed = line.transform;
                placed.parent = TransformGetter();
                placed.LocalScaleSetter(new Vector3(LineScale, LineScale, 0f));
                float x, y;
                if (n >= 4)
                {
                    y = size.y - (i / 2 + 1) * LineHeight;
                    x = i % 2 == 1 ? PopupWidth / 2 : LeftMargin;
                }
                else
                {
                    y = size.y - (i + 1) * LineHeight;
                    x = LeftMargin;
                }
                placed.LocalPositionSetter(new Vector3(x, y, 0f));
                var text = line.GetComponent<UITextWidget>();
                if (text != null)
                    text.SetText(Describe(entries[i]));
            }
        }

        public static string Describe(RewardEntry entry)
        {
            if (entry == null)
                return "";
            if (entry.kind == 3)
                return ItemName((int)entry.value) + CountSeparator + entry.count.ToString(CultureInfo.InvariantCulture);
            int textId;
            if (!KindTexts.TryGetValue(entry.kind, out textId))
                return "";
            string amount = entry.kind == 2 ? ((int)entry.value + LevelBonus()).ToString(CultureInfo.InvariantCulture) : entry.value.ToString(CultureInfo.InvariantCulture);
            return (ExlTableSet.LookupText(textId) ?? "") + Separator + amount + Closing;
        }

        // A server reward as a list entry named by its description.
        public static RewardEntry FromReward(StructReward reward)
        {
            var entry = new RewardEntry { kind = reward.Field1, value = reward.Field2, count = reward.Field3 };
            if (entry.kind == 3)
                entry.itemId = (int)entry.value;
            entry.name = Describe(entry);
            return entry;
        }

        public static List<RewardEntry> FromRewards(List<StructReward> rewards)
        {
            var entries = new List<RewardEntry>();
            if (rewards != null)
                foreach (StructReward reward in rewards)
                    if (reward != null)
                        entries.Add(FromReward(reward));
            return entries;
        }

        // The level table's bonus of the player's level while the hub's bonus flag is set; else 0.
        static int LevelBonus()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            ExlTable table = ExlTableSet.ConfigTable072;
            if (!hub.levelBonusOn || table == null)
                return 0;
            object cell = table.GetCell(GameEventHub.GetPlayerLevel(), ExlColumnIndex072.levelBonusItem);
            return cell is int ? (int)cell : 0;
        }

        static string ItemName(int templateId)
        {
            var seed = new ClientItemSeed();
            return seed.Load(templateId) ? seed.GetName() ?? "" : "";
        }
    }
}
