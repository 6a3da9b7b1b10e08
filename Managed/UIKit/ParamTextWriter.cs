// Writes a parameter tree in its text form. Two variants differ only in values that are neither a
// container nor a text: variant A (the nodes' own ToString) writes them as empty texts everywhere;
// variant B (ParamText.ListToText/MapToText) writes a map's such value with its invariant text form.
using System.Collections.Generic;
using System.Globalization;
using System.Text;

namespace UIKit
{
    static class ParamTextWriter
    {
        const string ListContainerFormat = "{0},";
        const string ListTextFormat = "\"{0}\",";
        const string MapContainerFormat = "\"{0}\":{1},";
        const string MapTextFormat = "\"{0}\":\"{1}\",";

        public static string WriteList(List<object> values, bool variantB)
        {
            var text = new StringBuilder();
            text.Append(ParamText.ListOpener);
            foreach (object value in values)
            {
                string nested = Nested(value, variantB);
                if (nested != null)
                    text.AppendFormat(CultureInfo.InvariantCulture, ListContainerFormat, nested);
                else
                    text.AppendFormat(CultureInfo.InvariantCulture, ListTextFormat, value as string ?? "");
            }
            return Close(text, ParamText.ListCloser);
        }

        public static string WriteMap(Dictionary<string, object> entries, bool variantB)
        {
            var text = new StringBuilder();
            text.Append(ParamText.MapOpener);
            foreach (KeyValuePair<string, object> entry in entries)
            {
                string nested = Nested(entry.Value, variantB);
                if (nested != null)
                    text.AppendFormat(CultureInfo.InvariantCulture, MapContainerFormat, entry.Key, nested);
                else
                    text.AppendFormat(CultureInfo.InvariantCulture, MapTextFormat, entry.Key, Scalar(entry.Value, variantB));
            }
            return Close(text, ParamText.MapCloser);
        }

        // The text of a nested container, null for any other value.
        static string Nested(object value, bool variantB)
        {
            var list = value as ParamList;
            if (list != null)
                return variantB ? WriteList(list.Values, true) : list.ToString();
            var map = value as ParamMap;
            if (map != null)
                return variantB ? WriteMap(map.Entries, true) : map.ToString();
            return null;
        }

        static string Scalar(object value, bool variantB)
        {
            var text = value as string;
            if (text != null)
                return text;
            return variantB && value != null ? string.Format(CultureInfo.InvariantCulture, "{0}", value) : "";
        }

        // Drops the separator after the last element, then closes.
        static string Close(StringBuilder text, char closer)
        {
            if (text.Length > 1)
                text.Length -= 1;
            text.Append(closer);
            return text.ToString();
        }
    }
}
