// Whether a server certificate names the host connected to: an address against the certificate's
// address entries, a name against its name entries (a leading "*." stands for one label); the
// common name counts only when the certificate lists no alternative names. The alternative names
// come from the server, so their encoding is read with every length checked.
using System;
using System.Collections.Generic;
using System.Linq;
using System.Net;
using System.Security.Cryptography.X509Certificates;

namespace GameScripts.Config
{
    public static class CertificateHostName
    {
        const string SubjectAltNameOid = "2.5.29.17";
        const byte SequenceTag = 0x30;
        const byte DnsNameTag = 0x82;      // [2] IA5String
        const byte AddressTag = 0x87;      // [7] OCTET STRING

        public static bool Matches(X509Certificate2 certificate, string host)
        {
            if (certificate == null || string.IsNullOrEmpty(host))
                return false;
            IPAddress address;
            bool isAddress = IPAddress.TryParse(host, out address);
            List<KeyValuePair<byte, byte[]>> names = AlternativeNames(certificate);
            if (names == null)
                return !isAddress && NameMatches(certificate.GetNameInfo(X509NameType.SimpleName, false), host);
            byte[] wanted = isAddress ? address.GetAddressBytes() : null;
            foreach (KeyValuePair<byte, byte[]> name in names)
            {
                if (isAddress ? name.Key == AddressTag && name.Value.SequenceEqual(wanted)
                              : name.Key == DnsNameTag && NameMatches(Ascii(name.Value), host))
                    return true;
            }
            return false;
        }

        // The (tag, value) entries of the alternative names; null without the extension, empty when
        // it does not decode (no name matches then).
        static List<KeyValuePair<byte, byte[]>> AlternativeNames(X509Certificate2 certificate)
        {
            foreach (X509Extension extension in certificate.Extensions)
            {
                if (extension.Oid == null || extension.Oid.Value != SubjectAltNameOid)
                    continue;
                var names = new List<KeyValuePair<byte, byte[]>>();
                byte[] der = extension.RawData;
                int at = 0, end;
                byte tag;
                if (!ReadHeader(der, ref at, der.Length, out tag, out end) || tag != SequenceTag)
                    return names;
                while (at < end)
                {
                    int valueEnd;
                    if (!ReadHeader(der, ref at, end, out tag, out valueEnd))
                        return new List<KeyValuePair<byte, byte[]>>();
                    var value = new byte[valueEnd - at];
                    Array.Copy(der, at, value, 0, value.Length);
                    names.Add(new KeyValuePair<byte, byte[]>(tag, value));
                    at = valueEnd;
                }
                return names;
            }
            return null;
        }

        // A tag and a definite length (short or long form, at most four length bytes) that fits
        // before limit; at moves to the value's first byte.
        static bool ReadHeader(byte[] der, ref int at, int limit, out byte tag, out int valueEnd)
        {
            tag = 0;
            valueEnd = 0;
            if (limit - at < 2)
                return false;
            tag = der[at++];
            int first = der[at++];
            long length = first;
            if (first >= 0x80)
            {
                int count = first & 0x7F;
                if (count == 0 || count > 4 || limit - at < count)
                    return false;
                length = 0;
                for (int i = 0; i < count; ++i)
                    length = (length << 8) | der[at++];
            }
            if (length > limit - at)
                return false;
            valueEnd = at + (int)length;
            return true;
        }

        static string Ascii(byte[] bytes)
        {
            var chars = new char[bytes.Length];
            for (int i = 0; i < bytes.Length; ++i)
                chars[i] = bytes[i] < 0x80 ? (char)bytes[i] : '\uFFFD';
            return new string(chars);
        }

        static bool NameMatches(string pattern, string host)
        {
            if (string.IsNullOrEmpty(pattern))
                return false;
            if (pattern.StartsWith("*.", StringComparison.Ordinal))
            {
                int dot = host.IndexOf('.');
                return dot > 0 && string.Equals(pattern.Substring(1), host.Substring(dot), StringComparison.OrdinalIgnoreCase);
            }
            return string.Equals(pattern, host, StringComparison.OrdinalIgnoreCase);
        }
    }
}
