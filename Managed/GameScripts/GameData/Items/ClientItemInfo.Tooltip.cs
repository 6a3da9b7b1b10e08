// The tooltip of an owned item: one styled line after another, section by section, each present
// only under its condition. Table and item texts go in as format arguments, never as patterns.
using System.Globalization;
using System.Text;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;

namespace GameScripts.GameData.Items
{
    public partial class ClientItemInfo
    {
        public static readonly Color tipColorBlue = new Color(0f, 96f / 255f, 1f, 1f);
        public static readonly Color tipColorPurple = new Color(133f / 255f, 49f / 255f, 186f / 255f, 1f);
        public static readonly Color tipColorOrangeLight = new Color(1f, 0.5f, 0.25f, 1f);
        public static readonly Color tipColorYellow = new Color(248f / 255f, 248f / 255f, 0f, 1f);
        public static readonly Color tipColorWhite = new Color(1f, 1f, 1f, 1f);
        public static readonly Color tipColorGreen = new Color(0f, 1f, 0f, 1f);
        public static readonly Color tipColorGray = new Color(0.4f, 0.4f, 0.4f, 1f);
        public static readonly Color tipColorAttr = new Color(1f, 0.392f, 0f, 1f);

        public const int SocketHeadingTextId = 9402;
        public const int ContentsHeadingTextId = 9403;
        public const int AtUpperTextId = 8007;
        public const int PieceBonusTextId = 8012;
        public const int RequiredLevelTextId = 107;
        public const int ClassesTextId = 108;
        public const int FirstClassTextId = 1006;
        public const int EveryClassTextId = 1106;
        public const int ValueTextId = 109;
        public const int AttachValueTextId = 111;
        public const int DaysTextId = 9133;
        public const int HoursTextId = 3621;
        public const int MinutesTextId = 4000;
        public const int AllClassesMask = 31;
        public const int SecondsPerHour = 3600;

        public const string HeadingSeparator = ":";
        public const string ContentsHeading = "-------------";
        public const string ContentNameSeparator = ":";
        public const string ContentAttrPrefix = "  ";
        public const string ContentAttrFormat = "{0} {1}";
        public const string ClassSeparator = " ";

        static readonly int[] PieceCounts = { 2, 4, 6 };

        public override string GetTipBody()
        {
            var tip = new StringBuilder();
            AppendTitle(tip);
            Line(tip, Color.White, DescriptionSize, GetDescription());
            if (equipAttrs != null)
                AppendAttrLines(tip, equipAttrs.GetAttrs());
            AppendSockets(tip);
            if (gemAttrs != null)
                AppendAttrLines(tip, gemAttrs.GetAttrs());
            if (growthRecord != null)
                AppendAttrLines(tip, growthRecord.GetAttrs());
            if (growthState != null)
            {
                Line(tip, Color.White, 20, growthState.GetLevelText());
                Line(tip, Color.White, 20, growthState.GetProgressText());
            }
            if (contents != null && contents.Count > 0 && attachRecord == null)
                AppendContents(tip);
            if (attachRecord != null && contents != null)
                AppendAttachment(tip);
            if (IsEnabled())
                AppendRequirements(tip);
            AppendValueLine(tip);
            AppendExpiry(tip);
            return tip.ToString();
        }

        static void Line(StringBuilder tip, Color colour, int size, string text, int a = 0, int b = 0, int d = 0, int e = 0)
        {
            tip.Append(FormatStyledLine(colour, size, text, a, b, d, e));
        }

        static string Text(int id, params object[] arguments)
        {
            return string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(id), arguments);
        }

        static RefineSlotContext Preview { get { return Singleton<GameEventHub>.instance.refineSlotContext; } }

        void AppendTitle(StringBuilder tip)
        {
            string title = GetName();
            string level = GetEnhanceText();
            if (level.Length > 0)
                title = title + NameLevelSeparator + level;
            Line(tip, GetQualityColor(), TitleSize, title);
        }

        static void AppendAttrLines(StringBuilder tip, System.Collections.Generic.List<ItemAttr> attrs)
        {
            foreach (ItemAttr attr in attrs)
                Line(tip, tipColorAttr, 20, attr.GetText());
        }

        void AppendSockets(StringBuilder tip)
        {
            if (enhance == null || CountFilledSockets() == 0)
                return;
            Line(tip, Color.White, 18, "", 1);
            Line(tip, Color.Yellow, 18, ExlTableSet.GetText(SocketHeadingTextId));
            foreach (SLOT_STR_INFO_OBJ socket in enhance.sockets)
            {
                if (socket.gemId <= 0)
                    continue;
                var gem = new ClientItem();
                gem.Init(socket.gemId, 0, 0, "", true);
                Line(tip, Color.Green, 18, gem.GetGemAttrText());
            }
        }

        void AppendContents(StringBuilder tip)
        {
            Line(tip, Color.Yellow, TitleSize, ExlTableSet.GetText(ContentsHeadingTextId) + HeadingSeparator, 0, 0, 0, 1);
            Line(tip, Color.Yellow, TitleSize, ContentsHeading, 0, 0, 0, 1);
            foreach (StructItemContent entry in contents)
            {
                var contained = new ClientItem();
                contained.Init(entry.Field2, 0, 0, "", true);
                Line(tip, Color.Blue, 16, contained.GetColoredName() + ContentNameSeparator, 0, 0, 0, 1);
                AppendContentAttrs(tip, entry, contained.GetQuality(), ContentAttrPrefix, 1);
            }
        }

        void AppendAttachment(StringBuilder tip)
        {
            int quality = GetQuality();
            foreach (StructItemContent entry in contents)
                AppendContentAttrs(tip, entry, quality, "", 0);
            int id = GetId();
            if (Preview.GetAttachmentGroup(id) == -1)
                return;
            Line(tip, tipColorGray, 5, "", 1);
            Line(tip, tipColorGreen, 20, attachRecord.GetGroupName());
            int active = ActiveBonusBlocks(id);
            var blocks = new[] { attachRecord.twoPieceAttrs, attachRecord.fourPieceAttrs, attachRecord.sixPieceAttrs };
            for (int k = 0; k < blocks.Length; k++)
            {
                string heading = Text(PieceBonusTextId, PieceCounts[k]);
                foreach (ItemAttr attr in blocks[k])
                    Line(tip, k < active ? tipColorGreen : tipColorGray, 16, heading + attr.GetText(), 0, 1);
            }
            Line(tip, tipColorGray, 5, "", 1);
        }

        // The bonus blocks a set of distinct pieces activates: 2 or 3 pieces the first, 4 or 5 the
        // first two, 6 all three; none outside state 2 or for any other count.
        int ActiveBonusBlocks(int id)
        {
            if (attachState == null || attachState.state != 2)
                return 0;
            return RefineSlotContext.ActiveSuiteBonuses(Preview.CountSuitePieces(id));
        }

        static void AppendContentAttrs(StringBuilder tip, StructItemContent entry, int quality, string prefix, int keep)
        {
            RefineSlotContext preview = Preview;
            foreach (StructItemAttr attr in entry.Field3)
            {
                if (attr.Field3 == 0)
                    continue;
                string text = prefix + string.Format(CultureInfo.InvariantCulture, ContentAttrFormat, ItemTables.AttributeName(attr.Field1), attr.Field2);
                if (preview.IsAtUpper(quality, attr.Field1, attr.Field2))
                    text += ExlTableSet.GetText(AtUpperTextId);
                Line(tip, preview.RangeColour(quality, attr.Field1, attr.Field2), 16, text, 0, 1, 0, keep);
            }
        }

        void AppendRequirements(StringBuilder tip)
        {
            int required = GetRequiredLevel();
            Line(tip, ItemPlayer.Level < required ? Color.Red : Color.White, 20, Text(RequiredLevelTextId, required));
            int mask = GetClassMask();
            string classes;
            if (mask == AllClassesMask || mask == -1)
                classes = ExlTableSet.GetText(EveryClassTextId);
            else
            {
                var listed = new StringBuilder();
                for (int i = 0; i < ClassCount; i++)
                    if ((mask & (1 << i)) != 0)
                        listed.Append(ClassSeparator).Append(ExlTableSet.GetText(FirstClassTextId + i));
                classes = listed.ToString();
            }
            if (!string.IsNullOrEmpty(classes))
                Line(tip, Color.White, 20, Text(ClassesTextId, classes));
        }

        void AppendValueLine(StringBuilder tip)
        {
            if (!ShowsValueLine() || hideValueLine != 0)
                return;
            Line(tip, Color.White, 20, attachRecord != null ? Text(AttachValueTextId, GetAttachTipValue()) : Text(ValueTextId, GetTipValue()));
        }

        void AppendExpiry(StringBuilder tip)
        {
            if (expiryTime == 0)
                return;
            int now = (int)(GameEventHub.GetServerTimeMs() / 1000);
            int remaining = expiryTime - now;
            int days = remaining / SecondsPerHour / 24;
            int hours = remaining / SecondsPerHour % 24;
            int minutes = (int)System.Math.Ceiling(remaining % SecondsPerHour / 60.0);
            if (expiryTime < now)
                minutes = 1;
            string text;
            if (days > 0)
                text = Text(DaysTextId, days, hours);
            else if (hours > 0)
                text = Text(HoursTextId, 0, hours);
            else if (days == 0 && hours == 0)
                text = Text(MinutesTextId, minutes);
            else
                text = "";
            Line(tip, Color.Red, 20, text);
        }
    }
}
