// A four-part dotted version text ("x.1.2.3"): the first part is a label, the other three are
// the numbers. Any other part count leaves the numbers 0 and keeps the text.
using GameScripts.Config;

namespace GameScripts.GameData
{
    public class DottedVersion
    {
        public string text = string.Empty;
        public int major;
        public int build;
        public int minor;

        public string Text { get { return text; } set { text = value; } }

        public static DottedVersion Parse(string text)
        {
            var version = new DottedVersion();
            DottedParts.TryRead(text, out version.major, out version.minor, out version.build);
            version.text = text;
            return version;
        }

        public override string ToString() { return DottedParts.Join(major, minor, build); }
    }
}
