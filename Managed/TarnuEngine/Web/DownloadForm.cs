// Named text fields posted with a WWW, as an URL-encoded form body.
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Text;

namespace TarnuEngine
{
    /// <summary>The text fields of a form to post with a download, sent in the URL-encoded form format.</summary>
    public class DownloadForm
    {
        List<byte[]> formData = new List<byte[]>();
        List<string> fieldNames = new List<string>();
        // Null for every field: only text fields can be added.
        List<string> fileNames = new List<string>();
        List<string> types = new List<string>();
#pragma warning disable 414
        byte[] boundary;
        bool containsFiles = false;
#pragma warning restore 414

        /// <summary>An empty form.</summary>
        public DownloadForm()
        {
            // Digits and letters, from 40 draws of the engine's random sequence.
            boundary = new byte[40];
            for (int i = 0; i < 40; i++)
            {
                int c = Random.RangeInt(48, 110);
                if (c > 57)
                    c += 7;
                if (c > 90)
                    c += 6;
                boundary[i] = (byte)c;
            }
        }

        /// <summary>Adds a text field, its value encoded as UTF-8.</summary>
        public void AddTextField(string fieldName, string value) { AddTextFieldEncoded(fieldName, value, Encoding.UTF8); }

        /// <summary>Adds a text field, its value encoded in the encoding.</summary>
        public void AddTextFieldEncoded(string fieldName, string value, Encoding e)
        {
            fieldNames.Add(fieldName);
            fileNames.Add(null);
            formData.Add(e.GetBytes(value));
            types.Add("text/plain; charset=\"" + e.WebName + "\"");
        }

        /// <summary>A new table with the Content-Type header of the URL-encoded form format.</summary>
        public Hashtable HeadersGetter()
        {
            Hashtable headers = new Hashtable();
            headers["Content-Type"] = "application/x-www-form-urlencoded";
            return headers;
        }

        /// <summary>The form body: name=value pairs, each side URL-encoded, joined by "&amp;"; empty for an empty form.</summary>
        public byte[] BodyGetter()
        {
            MemoryStream body = new MemoryStream(1024);
            for (int i = 0; i < formData.Count; i++)
            {
                byte[] name = DownloadEscaper.UrlEncodeBytes(Encoding.UTF8.GetBytes(fieldNames[i]));
                byte[] value = DownloadEscaper.UrlEncodeBytes(formData[i]);
                if (i > 0)
                    body.WriteByte((byte)'&');
                body.Write(name, 0, name.Length);
                body.WriteByte((byte)'=');
                body.Write(value, 0, value.Length);
            }
            return body.ToArray();
        }
    }
}
