// One attribute bonus of an item: its slot in its record, its attribute type and its value.
using System.Globalization;

namespace GameScripts.GameData.Items
{
    public class ItemAttr
    {
        public const string PlainFormat = "{0} +{1}";
        public const string PercentFormat = "{0} +{1}%";

        public int slot;
        public int attrType;
        public int value;

        public ItemAttr(int attrType, int slot)
        {
            this.attrType = attrType;
            this.slot = slot;
        }

        public int GetSlot() { return slot; }
        public int GetValue() { return value; }
        public void SetValue(int value) { this.value = value; }
        public int GetAttrType() { return attrType; }
        public int GetAttributeType() { return attrType; }

        // Percentage types keep hundredths: 250 shows as 2.
        public string GetText()
        {
            string name = ItemTables.AttributeName(attrType);
            if (ItemTables.IsPercentAttribute(attrType))
                return string.Format(CultureInfo.InvariantCulture, PercentFormat, name, value / 100);
            return GetPlainText();
        }

        public string GetPlainText()
        {
            return string.Format(CultureInfo.InvariantCulture, PlainFormat, ItemTables.AttributeName(attrType), value);
        }
    }
}
