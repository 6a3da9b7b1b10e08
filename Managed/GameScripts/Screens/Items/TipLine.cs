// One line element of the item tip document as the tip panel reads it; a missing or malformed
// attribute reads as 0 (white for the colour).
using System.Globalization;
using System.Xml;
using GameScripts.GameData.Items;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public struct TipLine
    {
        public float size;
        public string text;
        public Color colour;
        public int separatorAfter, itemLine, templateId, side;

        public static TipLine From(XmlElement element)
        {
            return new TipLine
            {
                size = Float(element.GetAttribute(ItemTipMarkup.Size), 0f),
                text = element.InnerText.Replace(ItemTipMarkup.LineBreakEscape, ItemTipMarkup.LineBreak),
                colour = ColourOf(element.GetAttribute(ItemTipMarkup.Colour)),
                separatorAfter = Int(element, ItemTipMarkup.SeparatorAfter),
                itemLine = Int(element, ItemTipMarkup.ItemLine),
                templateId = Int(element, ItemTipMarkup.TemplateId),
                side = Int(element, ItemTipMarkup.Side),
            };
        }

        public static int Int(XmlElement element, string name)
        {
            int value;
            return int.TryParse(element.GetAttribute(name), NumberStyles.Integer, CultureInfo.InvariantCulture, out value) ? value : 0;
        }

        static float Float(string text, float fallback)
        {
            float value;
            return float.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out value) ? value : fallback;
        }

        static Color ColourOf(string text)
        {
            string[] parts = (text ?? "").Split(',');
            if (parts.Length != 4)
                return Color.White;
            return new Color(Float(parts[0], 1f), Float(parts[1], 1f), Float(parts[2], 1f), Float(parts[3], 1f));
        }
    }
}
