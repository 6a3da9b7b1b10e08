// A content version "label.major.minor.revision"; the label part is not kept.
namespace GameScripts.Config
{
    public class VersionNumber
    {
        public string text;
        public int major;
        public int revision;
        public int minor;

        public static VersionNumber Parse(string text)
        {
            var version = new VersionNumber { text = string.Empty };
            DottedParts.TryRead(text, out version.major, out version.minor, out version.revision);
            version.text = text;
            return version;
        }

        public override string ToString() { return DottedParts.Join(major, minor, revision); }
    }
}
