// The configuration tables of the item data under their roles: which slot of the table set holds
// which table, and the columns that the item code reads where the slot's column names are generic.
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public static class ItemTables
    {
        public static ExlTable Items { get { return ExlTableSet.ConfigTable007; } }
        public static ExlTable EquipAttributes { get { return ExlTableSet.ConfigTable008; } }
        public static ExlTable GemAttributes { get { return ExlTableSet.ConfigTable009; } }
        public static ExlTable AttributeRanges { get { return ExlTableSet.ConfigTable023; } }
        // Column position 1 is the attribute's display name (ExlTableSet.GetSecondaryText).
        public static ExlTable AttributeTypes { get { return ExlTableSet.SecondaryTextTable; } }
        public static ExlTable Enhancements { get { return ExlTableSet.ConfigTable028; } }
        public static ExlTable GrowthAttributes { get { return ExlTableSet.ConfigTable038; } }
        public static ExlTable AttachmentGroups { get { return ExlTableSet.ConfigTable059; } }
        public static ExlTable Attachments { get { return ExlTableSet.ConfigTable101; } }
        public static ExlTable Compose { get { return ExlTableSet.ConfigTable107; } }
        // Three items of a kind compose into the next: the material's and the result's id per row.
        public static ExlTable KindCompose { get { return ExlTableSet.ConfigTable106; } }

        // The equipment attribute table's cost index of the next enhancement.
        public static int EquipCostIndexColumn { get { return ExlColumnIndex008.column3; } }
        // The attachment table's group and piece-value columns.
        public static int AttachmentGroupColumn { get { return ExlColumnIndex101.column2; } }
        public static int AttachmentValueColumn { get { return ExlColumnIndex101.column3; } }
        // The enhancement table's cost column.
        public static int EnhancementCostColumn { get { return ExlColumnIndex028.SecondColumn(); } }

        // The display name of an attribute type; null when the type has no row.
        public static string AttributeName(int attributeType) { return ExlTableSet.GetSecondaryText(attributeType); }

        // Whether an attribute type's values are hundredths of a percent.
        public static bool IsPercentAttribute(int attributeType) { return ExlColumnIndex024.IsListed(attributeType); }
    }
}
