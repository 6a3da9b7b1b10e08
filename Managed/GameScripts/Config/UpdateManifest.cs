// The update server's manifest: a declaration and one element whose attributes give the content
// version, a note and the base address of the following downloads. The body is downloaded data:
// it is read with no DTD, no resolver and a size limit, and every refusal is an error text.
using System;
using System.Collections;
using System.IO;
using System.Text;
using System.Xml;

namespace GameScripts.Config
{
    public class UpdateManifest
    {
        public const string VersionAttribute = "version";
        public const string NoteAttribute = "note";
        public const string BaseAddressAttribute = "base";
        public const int MaxBodyBytes = 64 * 1024;

        readonly ArrayList entries = new ArrayList();
        VersionNumber version;
        string note;
        string baseAddress;

        UpdateManifest() {}

        // The manifest, or null with the reason in error. The base address must be an https
        // address of updateHost.
        public static UpdateManifest Read(byte[] body, string updateHost, out string error)
        {
            XmlDocument document;
            error = Load(body, out document);
            if (error != null)
                return null;
            if (document.ChildNodes.Count < 2 || document.ChildNodes[1].Attributes == null)
                return Refuse("Update manifest has no element after its declaration", out error);
            XmlAttributeCollection attributes = document.ChildNodes[1].Attributes;
            XmlAttribute versionText = attributes[VersionAttribute];
            XmlAttribute noteText = attributes[NoteAttribute];
            XmlAttribute baseText = attributes[BaseAddressAttribute];
            if (versionText == null || noteText == null || baseText == null)
                return Refuse("Update manifest lacks one of its attributes", out error);
            if (!IsUpdateAddress(baseText.Value, updateHost))
                return Refuse("Update manifest's base address is not an https address of the update host: " + baseText.Value, out error);
            VersionNumber parsed;
            try
            {
                parsed = VersionNumber.Parse(versionText.Value);
            }
            catch (Exception e) when (e is FormatException || e is OverflowException)
            {
                return Refuse("Update manifest's version is not a dotted number: " + versionText.Value, out error);
            }
            return new UpdateManifest { version = parsed, note = noteText.Value, baseAddress = baseText.Value };
        }

        static string Load(byte[] body, out XmlDocument document)
        {
            document = null;
            if (body == null || body.Length == 0)
                return "Update manifest is empty";
            if (body.Length > MaxBodyBytes)
                return "Update manifest is larger than " + MaxBodyBytes + " bytes";
            var settings = new XmlReaderSettings
            {
                DtdProcessing = DtdProcessing.Prohibit,
                XmlResolver = null,
                MaxCharactersInDocument = MaxBodyBytes,
                MaxCharactersFromEntities = 0,
            };
            var loaded = new XmlDocument { XmlResolver = null };
            try
            {
                string text = new UTF8Encoding(false, true).GetString(body);
                using (var reader = XmlReader.Create(new StringReader(text), settings))
                    loaded.Load(reader);
            }
            catch (Exception e) when (e is XmlException || e is DecoderFallbackException)
            {
                return "Update manifest is not a well-formed document: " + e.Message;
            }
            document = loaded;
            return null;
        }

        static UpdateManifest Refuse(string message, out string error)
        {
            error = message;
            return null;
        }

        static bool IsUpdateAddress(string address, string updateHost)
        {
            Uri uri;
            return !string.IsNullOrEmpty(updateHost) && Uri.TryCreate(address, UriKind.Absolute, out uri) && uri.Scheme == Uri.UriSchemeHttps
                   && string.Equals(uri.Host, updateHost, StringComparison.OrdinalIgnoreCase) && string.IsNullOrEmpty(uri.UserInfo);
        }

        public ArrayList GetEntries() { return entries; }

        public VersionNumber GetVersion() { return version; }

        public string GetNote() { return note; }

        public void SetNote(string text) { note = text; }

        public string GetBaseAddress() { return baseAddress; }

        public bool IsMajorBehind(VersionNumber local) { return local.major < version.major; }

        public bool IsMinorBehind(VersionNumber local) { return local.minor < version.minor; }

        public bool IsRevisionBehind(VersionNumber local) { return local.revision < version.revision; }
    }
}
