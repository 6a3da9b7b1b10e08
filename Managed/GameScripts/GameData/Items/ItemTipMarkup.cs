// The item tip document: a root element holding line elements (one styled line each) and one
// button group of action buttons. The item classes write it and the tip panel reads it, both through
// these names; every text goes in through an XML writer, so names from tables or the server cannot
// change the document's structure.
using System.Globalization;
using System.IO;
using System.Text;
using System.Xml;
using TarnuEngine;

namespace GameScripts.GameData.Items
{
    public static class ItemTipMarkup
    {
        public const string Root = "tip";
        public const string Line = "line";
        public const string Size = "size";
        public const string Colour = "rgba";
        // The four line flags: a separator after the line, an item line (0: plain text), the item
        // line's template id, the side column (1).
        public const string SeparatorAfter = "separator";
        public const string ItemLine = "item";
        public const string TemplateId = "template";
        public const string Side = "side";
        public const string ButtonGroup = "buttons";
        public const string Button = "button";
        public const string Label = "label";
        public const string Action = "action";
        // A line text may carry this literal for a line break.
        public const string LineBreakEscape = "\\n";
        public const string LineBreak = "\n";
        public const string ColourFormat = "{0:0.###},{1:0.###},{2:0.###},{3:0.###}";

        static readonly XmlWriterSettings FragmentSettings = new XmlWriterSettings
        {
            ConformanceLevel = ConformanceLevel.Fragment,
            OmitXmlDeclaration = true,
            NewLineHandling = NewLineHandling.None,
        };

        // Safe reading: no DTD, no outside resolver.
        public static readonly XmlReaderSettings ReaderSettings = new XmlReaderSettings
        {
            DtdProcessing = DtdProcessing.Prohibit,
            XmlResolver = null,
            IgnoreComments = true,
        };

        public static string FormatLine(Color c, int size, string text, int separator, int itemLine, int templateId, int side)
        {
            return Write(writer =>
            {
                writer.WriteStartElement(Line);
                writer.WriteAttributeString(Size, size.ToString(CultureInfo.InvariantCulture));
                writer.WriteAttributeString(Colour, string.Format(CultureInfo.InvariantCulture, ColourFormat, c.r, c.g, c.b, c.a));
                writer.WriteAttributeString(SeparatorAfter, separator.ToString(CultureInfo.InvariantCulture));
                writer.WriteAttributeString(ItemLine, itemLine.ToString(CultureInfo.InvariantCulture));
                writer.WriteAttributeString(TemplateId, templateId.ToString(CultureInfo.InvariantCulture));
                writer.WriteAttributeString(Side, side.ToString(CultureInfo.InvariantCulture));
                writer.WriteString(text ?? "");
                writer.WriteEndElement();
            }) + "\n";
        }

        public static string FormatButton(string label, int action)
        {
            return Write(writer =>
            {
                writer.WriteStartElement(Button);
                writer.WriteAttributeString(Label, label ?? "");
                writer.WriteAttributeString(Action, action.ToString(CultureInfo.InvariantCulture));
                writer.WriteEndElement();
            });
        }

        // The written buttons inside their group; nothing without buttons.
        public static string FrameButtons(string buttons)
        {
            return string.IsNullOrEmpty(buttons) ? "" : "<" + ButtonGroup + ">" + buttons + "</" + ButtonGroup + ">";
        }

        public static string FrameDocument(string body) { return "<" + Root + ">\n" + body + "</" + Root + ">"; }

        static string Write(System.Action<XmlWriter> write)
        {
            var text = new StringBuilder();
            using (var stringWriter = new StringWriter(text, CultureInfo.InvariantCulture))
            using (XmlWriter writer = XmlWriter.Create(stringWriter, FragmentSettings))
                write(writer);
            return text.ToString();
        }
    }
}
