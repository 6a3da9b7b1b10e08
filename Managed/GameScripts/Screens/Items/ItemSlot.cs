// The item cell with its stack count: counts from 10,000 on in units of ten thousand (text 5208),
// smaller ones in full for stackable items, nothing for single items and empty cells.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class ItemSlot : ItemSlotBase
    {
        public const int AbbreviatedTextId = 5208;
        public const int AbbreviationUnit = 10000;
        // Counts of this many digits or more are abbreviated.
        public const int AbbreviatedDigits = 5;

        public UITextWidget countLabel;
        // The cell's own number where a page numbers its cells (the refine slots 0-5).
        public int slotNumber;

        public void Show(ClientItemSeed value)
        {
            SetData(value);
            RefreshCount();
        }

        public override void Clear()
        {
            base.Clear();
            RefreshCount();
        }

        public void RefreshCount()
        {
            if (countLabel == null)
                countLabel = GetCountText();
            if (countLabel == null)
                return;
            countLabel.SetText(CountText(GetStackItem()));
        }

        public static string CountText(ClientItemInfo stack)
        {
            if (stack == null || stack.valueA < 1)
                return "";
            string digits = stack.valueA.ToString(CultureInfo.InvariantCulture);
            if (digits.Length >= AbbreviatedDigits)
                return AbbreviatedNumber(stack.valueA);
            return stack.IsBound && stack.GetMaxStack() > 1 ? digits : "";
        }

        // A number of five digits or more in units of ten thousand; a shorter one in full.
        public static string AbbreviatedNumber(int number) { return AbbreviatedNumber((long)number); }

        // The same for 64-bit amounts (money beyond 2^31 keeps all its digits).
        public static string AbbreviatedNumber(long number)
        {
            string digits = number.ToString(CultureInfo.InvariantCulture);
            if (digits.Length < AbbreviatedDigits)
                return digits;
            return string.Format(CultureInfo.InvariantCulture, GameEventHub.GetTextOrEmpty(AbbreviatedTextId), number / AbbreviationUnit);
        }

        public ClientItemInfo GetStackItem() { return data as ClientItemInfo; }
    }
}
