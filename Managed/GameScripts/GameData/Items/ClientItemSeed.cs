// The typed view of one row of the item table and the base of every item object: the row's
// columns, the usability questions of the interface, the quality palette and the styled lines
// that item tooltips are built from.
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;
using C = GameScripts.Tables.ExlColumnIndex007;

namespace GameScripts.GameData.Items
{
    public class ClientItemSeed : ExlRecord
    {
        public const int ClassCount = 5;
        public const int UseFlag = 4;
        public const int TitleSize = 24;
        public const int DescriptionSize = 20;

        // A colour symbol of the text markup around the name, then the pop symbol.
        public const string ColoredNameFormat = "[{0}]{1}[-]";

        public static bool tipFilterEnabled = true;

        // Quality 6 and 8 share one colour.
        public static readonly string[] qualityCodes =
        {
            "000000", "ABABAB", "FFFFFF", "00FF00", "0070DE", "A335EE", "FF9B00", "FF0000", "FF9B00", "CCAB22"
        };

        public static readonly Color[] qualityColors =
        {
            new Color(0f, 0f, 0f, 0f),
            new Color(0.67f, 0.67f, 0.67f, 1f),
            new Color(1f, 1f, 1f, 1f),
            new Color(0f, 1f, 0f, 1f),
            new Color(0f, 0.44f, 0.87f, 1f),
            new Color(0.64f, 0.207f, 0.933f, 1f),
            new Color(1f, 0.608f, 0f, 1f),
            new Color(1f, 0f, 0f, 1f),
            new Color(1f, 0.608f, 0f, 1f),
            new Color(0.8f, 0.67f, 0.133f, 1f),
        };

        public bool Load(int id) { return Load(id, ItemTables.Items); }

        public bool IsBound { get { return row != null; } }

        int Int(int column) { return (int)GetCell(column); }
        string Text(int column) { return (string)GetCell(column); }

        public int GetId() { return Int(C.id); }
        public string GetName() { return Text(C.name); }
        public string GetDescription() { return Text(C.description); }
        public int GetItemType() { return Int(C.type); }
        public int GetModelId() { return Int(C.modelId); }
        public int GetSubKind() { return Int(C.subType); }
        // The equipment position the item is worn in, -1 for an item that is not worn (or a table
        // without the column); its look is the sprite set named by the model name.
        public int GetKind() { object cell = GetCell(C.equipKind); return cell is int ? (int)cell : -1; }
        public string GetModelName() { return GetCell(C.modelName) as string ?? ""; }
        // The item a costume lends to position 0; 0 or less for none.
        public int GetLinkedItemId() { return Int(C.linkedItem); }
        public int GetIconFrame() { return Int(C.iconFrame); }
        public int GetSortOrder() { return Int(C.sortOrder); }
        public int GetTipValue() { return Int(C.tipValue); }
        // The gold one of the item brings when sold.
        public int GetSellPrice() { return Int(C.sellPrice); }
        public int GetAttachTipValue() { return Int(C.attachTipValue); }
        public int GetQuality() { return Int(C.quality); }
        public int GetUseLimit() { return Int(C.useLimit); }
        // Whether the item may be looked up by the server (its switch cell is 0).
        public bool AllowsRequest() { return Int(C.requestBlock) == 0; }
        public bool ShowsValueLine() { return Int(C.hideValue) == 0; }
        public bool HasUseFlag() { return (Int(C.flags) & UseFlag) != 0; }
        public int GetRequiredLevel() { return Int(C.requiredLevel); }
        public int GetClassMask() { return Int(C.classMask); }
        public string GetIconName() { return Text(C.icon); }
        public int GetMaxStack() { return Int(C.stackLimit); }

        public Color GetQualityColor() { return qualityColors[GetQuality()]; }

        public string GetColoredName()
        {
            return string.Format(CultureInfo.InvariantCulture, ColoredNameFormat, qualityCodes[GetQuality()], GetName());
        }

        // One line of the tip document (ItemTipMarkup); the four flags a, b, d, e are the separator
        // after it, the item line, its template id and the side column.
        public static string FormatStyledLine(Color c, int size, string text, int a, int b, int d, int e)
        {
            return ItemTipMarkup.FormatLine(c, size, text, a, b, d, e);
        }

        public static string FrameTip(string text) { return ItemTipMarkup.FrameDocument(text); }

        public bool IsOfType(int type) { return tipFilterEnabled && GetItemType() == type; }

        public bool MeetsLevel() { return ItemPlayer.Level >= GetRequiredLevel(); }

        public bool MeetsClass() { return (GetClassMask() & (1 << (ItemPlayer.ClassNumber & 31))) != 0; }

        public bool CanPlayerUse() { return MeetsClass() && MeetsLevel(); }

        public virtual bool IsEnabled() { return true; }

        public bool IsUsableNow() { return CanPlayerUse() && IsEnabled() && HasUseFlag(); }

        public virtual void Reset() { Clear(); }

        public virtual string GetStorageText() { return string.Format(CultureInfo.InvariantCulture, ItemExtraText.StorageIdFormat, GetId()); }

        public virtual string GetExtraTipText() { return ""; }

        public virtual string GetTipBody()
        {
            return FormatStyledLine(GetQualityColor(), TitleSize, GetName(), 0, 0, 0, 0)
                 + FormatStyledLine(Color.White, DescriptionSize, GetDescription(), 0, 0, 0, 0);
        }

        public virtual string GetTipText() { return FrameTip(GetTipBody() + GetExtraTipText()); }
    }
}
