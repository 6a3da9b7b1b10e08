// A download of a URL, optionally posting form data with request headers. Scripts poll it (or
// yield it from a coroutine) and read its bytes, text, headers and asset bundle once it is done.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace TarnuEngine
{
    public sealed class WWW : IDisposable
    {
        // The engine download, null once disposed; written by the engine.
#pragma warning disable 649
        internal IntPtr m_Ptr;
#pragma warning restore 649

        // The key ParseHeaders keeps an HTTP status line under.
        public const string StatusKey = "STATUS";
        const string NotDoneMessage = "WWW is not finished downloading yet";

        public WWW(string url) { InitWWW(url, null, null); }

        public WWW(string url, DownloadForm form) { InitWWW(url, form.BodyGetter(), FlattenHeaders(form.HeadersGetter())); }

        // Name, value, name, value... in the table's order; null for null.
        public static string[] FlattenHeaders(Hashtable headers)
        {
            if (headers == null)
                return null;
            string[] flat = new string[headers.Count * 2];
            int i = 0;
            foreach (DictionaryEntry entry in headers)
            {
                flat[i++] = entry.Key.ToString();
                flat[i++] = entry.Value.ToString();
            }
            return flat;
        }

        // Header lines "Name: value" by upper-case name (a later line replaces an earlier one); a
        // first line that is an HTTP status line is kept under StatusKey; other lines are skipped.
        public static Dictionary<string, string> ParseHeaders(string text)
        {
            if (text == null)
                throw new ArgumentException("The header text is null", "text");
            Dictionary<string, string> headers = new Dictionary<string, string>();
            StringReader reader = new StringReader(text);
            string line;
            int count = 0;
            while ((line = reader.ReadLine()) != null)
            {
                if (count++ == 0 && line.StartsWith("HTTP"))
                {
                    headers[StatusKey] = line;
                    continue;
                }
                int separator = line.IndexOf(": ");
                if (separator == -1)
                    continue;
                headers[line.Substring(0, separator).ToUpper()] = line.Substring(separator + 2);
            }
            return headers;
        }

        public void Dispose() { DestroyWWW(true); }

        ~WWW() { DestroyWWW(false); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void DestroyWWW(bool cancel);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void InitWWW(string url, byte[] postData, string[] headers);

        public Dictionary<string, string> ResponseHeadersGetter()
        {
            if (!isDone)
                throw new TarnuException(NotDoneMessage);
            return ParseHeaders(responseHeadersString);
        }

        public extern string responseHeadersString { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // The body decoded by the response's character set.
        public string TextGetter()
        {
            if (!isDone)
                throw new TarnuException(NotDoneMessage);
            return ResponseEncoding().GetString(bytes);
        }

        public static Encoding DefaultEncodingGetter() { return Encoding.ASCII; }

        // The charset parameter of the response's Content-Type, else (and when it is unknown) UTF-8.
        public Encoding ResponseEncoding()
        {
            string contentType;
            if (!ResponseHeadersGetter().TryGetValue("CONTENT-TYPE", out contentType))
                return Encoding.UTF8;
            int charset = contentType.IndexOf("charset", StringComparison.OrdinalIgnoreCase);
            if (charset == -1)
                return Encoding.UTF8;
            int equals = contentType.IndexOf('=', charset);
            if (equals == -1)
                return Encoding.UTF8;
            // The parameter ends at the next ";"; quotes and blanks around the name go.
            string name = contentType.Substring(equals + 1);
            int end = name.IndexOf(';');
            if (end != -1)
                name = name.Substring(0, end);
            name = name.Trim().Trim('\'', '"').Trim();
            try
            {
                return Encoding.GetEncoding(name);
            }
            catch (ArgumentException)
            {
                Debug.LogMessage("Unsupported encoding: '" + name + "'");
                return Encoding.UTF8;
            }
        }

        // A new array of the received bytes; empty while the download runs.
        public extern byte[] bytes { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Null when there is none.
        public extern string error { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern bool isDone { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern float progress { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Null while not done.
        public extern AssetBundle assetBundle { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // A clip over the downloaded data; the audio type 0 takes it from the URL. Null when the
        // data cannot be read as audio (the reason is logged).
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AudioClip GetAudioClip(bool threeD, bool stream, int audioType);
        public AudioClip AudioClipStreamed(bool threeD, bool stream) { return GetAudioClip(threeD, stream, 0); }
    }
}
