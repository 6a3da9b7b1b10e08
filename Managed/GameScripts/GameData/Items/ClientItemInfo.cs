// One owned item: the item table row plus what the server says about this copy (a count, an expiry
// time, the extra text with its enhancement, sockets and growth, the contained items), and the
// type-specific parts built from the item type and kept in step with the extra text.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameData;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.GameData.Items
{
    public partial class ClientItemInfo : ClientItemSeed
    {
        public const string NameLevelSeparator = " ";
        public const string AttrLineFormat = "\n{0}";
        public const string GemAttrLineFormat = "\n{0}";
        public const string CostAttrLineFormat = "{0}";
        public const string CostLineSeparator = "\n";
        public const string CostWarningTag = "[FF0000]";
        public const string CostNormalTag = "[FFFFFF]";
        public const string CostClosingTag = "[-]";
        public const int CostTextId = 302;

        public AttachmentPartState attachState;
        public AttachmentRecord attachRecord;
        public GrowthState growthState;
        public GrowthRecord growthRecord;
        public GemPartState gemState;
        public GemAttrRecord gemAttrs;
        public EnhanceState enhance;
        public EquipAttrRecord equipAttrs;
        public List<StructItemContent> contents;
        public string extraText;
        public int hideValueLine;
        public int expiryTime;
        public int valueA;
        // The display flag beside the stack count (1 on a stone shown in a refine slot).
        public int displayFlag;

        public ClientItemInfo() { extraText = ""; }

        public bool Init(int itemId, int valueA, int expiryTime, string extraText, bool filter)
        {
            Reset();
            if (!Load(itemId))
                return false;
            this.valueA = valueA;
            this.expiryTime = expiryTime;
            tipFilterEnabled = filter;
            CreateParts(extraText);
            return true;
        }

        // The item entry of a server message: id, count, expiry time, extra text and contents.
        public bool InitFromMessage(SocketStruct094 entry)
        {
            bool found = Init(entry.Field1, entry.Field2, entry.Field4, entry.Field3 ?? "", true);
            contents = entry.Field5;
            return found;
        }

        // The data of another item, as a fresh copy of its server state.
        public bool CopyFrom(ClientItemInfo source)
        {
            bool found = Init(source.GetId(), source.valueA, source.expiryTime, source.extraText, true);
            contents = source.contents;
            hideValueLine = source.hideValueLine;
            return found;
        }

        public void CreateParts(string text)
        {
            int id = GetId();
            switch (GetItemType())
            {
            case 20:
            case 22:
                enhance = new EnhanceState();
                equipAttrs = new EquipAttrRecord(id);
                break;
            case 100:
                growthRecord = new GrowthRecord();
                growthRecord.Load(id);
                growthState = new GrowthState();
                break;
            case 200:
                attachRecord = new AttachmentRecord(id);
                attachState = new AttachmentPartState(1);
                break;
            case 507:
                gemAttrs = new GemAttrRecord(id);
                gemState = new GemPartState();
                break;
            }
            SetExtraText(text);
        }

        // A malformed piece from the server is logged; that item keeps empty sockets (or the values
        // it could read) and loading goes on.
        public void SetExtraText(string text)
        {
            extraText = text ?? "";
            if (enhance != null && equipAttrs != null)
            {
                if (!enhance.SetFromText(extraText))
                    ReportMalformed("sockets");
                equipAttrs.ApplyLevel(enhance.level);
            }
            if (growthState != null)
            {
                if (!growthState.Attach(extraText, this))
                    ReportMalformed("growth values");
                growthRecord.ApplyLevel(growthState.level);
            }
            if (gemAttrs != null)
                gemAttrs.ApplyLevel(1);
            if (attachRecord != null)
                attachRecord.ApplyLevel(1);
        }

        // One enhancement level more (the server's enhance answer); false for an item without one.
        public bool RaiseEnhanceLevel()
        {
            if (enhance == null || equipAttrs == null)
                return false;
            enhance.level++;
            equipAttrs.ApplyLevel(enhance.level);
            return true;
        }

        void ReportMalformed(string what)
        {
            ExlTableLog.Warning("Item " + GetId() + ": the extra text's " + what + " are malformed; they are left empty");
        }

        // Every part goes, so a reused object keeps nothing of the item before.
        public override void Reset()
        {
            base.Reset();
            valueA = 0;
            expiryTime = 0;
            extraText = "";
            enhance = null;
            equipAttrs = null;
            growthRecord = null;
            growthState = null;
            attachRecord = null;
            attachState = null;
            gemAttrs = null;
            gemState = null;
            contents = null;
        }

        public override string GetStorageText()
        {
            return base.GetStorageText() + ItemExtraText.StorageSeparator
                 + string.Format(CultureInfo.InvariantCulture, ItemExtraText.StorageFieldsFormat, valueA, expiryTime, ItemExtraText.EscapeStored(extraText));
        }

        // Exactly four pieces (empty ones included) of decimal numbers and an escaped extra text.
        public bool ParseStorageText(string text)
        {
            Reset();
            if (text == null)
                return false;
            string[] pieces = text.Split(ItemExtraText.StorageSeparator);
            int id, storedValueA, storedExpiry;
            if (pieces.Length != ItemExtraText.StoragePieceCount || !StoredInt(pieces[0], out id) || !StoredInt(pieces[1], out storedValueA)
                || !StoredInt(pieces[2], out storedExpiry))
                return false;
            string stored = ItemExtraText.UnescapeStored(pieces[3]);
            if (stored == null || !Load(id))
                return false;
            valueA = storedValueA;
            expiryTime = storedExpiry;
            CreateParts(stored);
            return true;
        }

        // An absent (empty) number is 0.
        static bool StoredInt(string piece, out int value)
        {
            value = 0;
            return piece.Length == 0 || ItemExtraText.TryParseInt(piece, out value);
        }

        public string GetEnhanceText() { return enhance != null ? enhance.GetLevelText() : ""; }

        public string GetNameLine()
        {
            var line = new StringBuilder(GetColoredName());
            string level = GetEnhanceText();
            if (level.Length > 0)
                line.Append(NameLevelSeparator).Append(level);
            if (equipAttrs != null)
                AppendAttrs(line, equipAttrs.GetAttrs(), AttrLineFormat);
            return line.ToString();
        }

        public string GetEquipAttrText()
        {
            var text = new StringBuilder();
            if (enhance != null && equipAttrs != null)
                AppendAttrs(text, equipAttrs.GetAttrs(), AttrLineFormat);
            return text.ToString();
        }

        public string GetGemAttrText()
        {
            var text = new StringBuilder();
            if (gemAttrs != null)
                AppendAttrs(text, gemAttrs.GetAttrs(), GemAttrLineFormat);
            return text.ToString();
        }

        static void AppendAttrs(StringBuilder text, List<ItemAttr> attrs, string format)
        {
            foreach (ItemAttr attr in attrs)
                text.AppendFormat(CultureInfo.InvariantCulture, format, attr.GetText());
        }

        public string GetEnhanceCostText()
        {
            if (enhance == null || equipAttrs == null)
                return "";
            var text = new StringBuilder();
            foreach (ItemAttr attr in equipAttrs.GetAttrs())
                text.AppendFormat(CultureInfo.InvariantCulture, CostAttrLineFormat, attr.GetText()).Append(CostLineSeparator);
            int cost = enhance.NextCost(equipAttrs.GetCostIndex());
            text.Append(cost > ItemPlayer.Money ? CostWarningTag : CostNormalTag)
                .Append(string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(CostTextId), NumberDisplay.Format(cost)))
                .Append(CostClosingTag);
            return text.ToString();
        }

        public bool CanEnhanceFurther()
        {
            int type = GetItemType();
            return (type == 20 || type == 21) && enhance != null && enhance.CanEnhance();
        }

        public int CountFilledSockets()
        {
            if (enhance == null)
                return 0;
            int filled = 0;
            foreach (SLOT_STR_INFO_OBJ socket in enhance.sockets)
                if (socket.gemId > 0)
                    filled++;
            return filled;
        }

        public AttachmentPartState GetAttachState() { return attachState; }
        public void SetAttachState(AttachmentPartState value) { attachState = value; }
        public GrowthState GetGrowthState() { return growthState; }
        public void SetGrowthState(GrowthState value) { growthState = value; }
        public AttachmentRecord GetAttachRecord() { return attachRecord; }
        public GrowthRecord GetGrowthRecord() { return growthRecord; }
        public GemPartState GetGemState() { return gemState; }
        public GemAttrRecord GetGemAttrs() { return gemAttrs; }
        public EquipAttrRecord GetEquipAttrs() { return equipAttrs; }
        public EnhanceState GetEnhance() { return enhance; }
    }
}
