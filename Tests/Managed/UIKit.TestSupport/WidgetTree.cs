// A widget tree as text, one object a line in hierarchy order, for comparison with an expected
// text: path, active, widget kind, depth, colour, text and sprite name (the last four only for
// objects with a widget, the text only for widgets that have one).
using System.Globalization;
using System.Reflection;
using System.Text;
using TarnuEngine;
using UIKit;

namespace UIKitTestSupport
{
    public static class WidgetTree
    {
        public static string Print(GameObject root)
        {
            var text = new StringBuilder();
            Append(text, root.transform, root.name);
            return text.ToString();
        }

        static void Append(StringBuilder text, Transform node, string path)
        {
            GameObject target = node.GameObjectGetter();
            text.Append(path).Append(' ').Append(target.activeSelf ? "active" : "inactive");
            UIWidget widget = target.GetComponent<UIWidget>();
            if (widget != null)
            {
                Color color = widget.GetColor();
                text.Append(' ').Append(widget.GetType().Name)
                    .Append(" depth ").Append(widget.GetDepth().ToString(CultureInfo.InvariantCulture))
                    .Append(" colour ").Append(UIKitMath.ColorToInt(color).ToString("X8", CultureInfo.InvariantCulture));
                string shown = TextOf(widget);
                if (shown != null)
                    text.Append(" text \"").Append(shown).Append('"');
                var image = widget as UIImageWidget;
                if (image != null)
                    text.Append(" sprite ").Append(image.GetSpriteName() ?? "");
            }
            text.Append('\n');
            for (int i = 0; i < node.childCount; ++i)
            {
                Transform child = node.GetChild(i);
                Append(text, child, path + "/" + child.GameObjectGetter().name);
            }
        }

        // The text of a widget that shows one (a public "text" property or field), else none.
        static string TextOf(UIWidget widget)
        {
            PropertyInfo property = widget.GetType().GetProperty("text", BindingFlags.Public | BindingFlags.Instance);
            if (property != null && property.PropertyType == typeof(string))
                return (string)property.GetValue(widget, null);
            FieldInfo field = widget.GetType().GetField("text", BindingFlags.Public | BindingFlags.Instance);
            return field != null && field.FieldType == typeof(string) ? (string)field.GetValue(widget) : null;
        }
    }
}
