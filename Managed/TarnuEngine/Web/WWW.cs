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
    /// <summary>A download of a URL, optionally posting a form; an object to poll or to yield from a coroutine until it is done.</summary>
    public sealed class WWW : IDisposable
    {
        // The engine download, null once disposed; written by the engine.
#pragma warning disable 649
        internal IntPtr m_Ptr;
#pragma warning restore 649

        /// <summary>The key ParseHeaders keeps an HTTP status line under.</summary>
        public const string StatusKey = "STATUS";
        const string NotDoneMessage = "WWW is not finished downloading yet";

        /// <summary>Starts downloading the URL.</summary>
        public WWW(string url) { InitWWW(url, null, null); }

        /// <summary>Starts posting the form to the URL, with the form's headers.</summary>
        public WWW(string url, DownloadForm form) { InitWWW(url, form.BodyGetter(), FlattenHeaders(form.HeadersGetter())); }

        /// <summary>Name, value, name, value... in the table's order; null for null.</summary>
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

        /// <summary>Header lines "Name: value" by upper-case name (a later line replaces an earlier one); a first line that is an HTTP status line is kept under StatusKey; other lines are skipped. Null raises ArgumentException.</summary>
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

        /// <summary>Cancels the download and releases it.</summary>
        public void Dispose() { DestroyWWW(true); }

        /// <summary>Releases the download without cancelling it.</summary>
        ~WWW() { DestroyWWW(false); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void DestroyWWW(bool cancel);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void InitWWW(string url, byte[] postData, string[] headers);

        /// <summary>The response headers by upper-case name; raises TarnuException while not done.</summary>
        public Dictionary<string, string> ResponseHeadersGetter()
        {
            if (!isDone)
                throw new TarnuException(NotDoneMessage);
            return ParseHeaders(responseHeadersString);
        }

        /// <summary>The raw response header text.</summary>
        public extern string responseHeadersString { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The body decoded by the response's character set; raises TarnuException while not done.</summary>
        public string TextGetter()
        {
            if (!isDone)
                throw new TarnuException(NotDoneMessage);
            return ResponseEncoding().GetString(bytes);
        }

        /// <summary>The ASCII encoding.</summary>
        public static Encoding DefaultEncodingGetter() { return Encoding.ASCII; }

        /// <summary>The charset parameter of the response's Content-Type, else (and when it is unknown, which is logged) UTF-8.</summary>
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

        /// <summary>A new array of the received bytes; empty while the download runs.</summary>
        public extern byte[] bytes { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The download's error text; null when there is none.</summary>
        public extern string error { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>True when the download has finished, successfully or not.</summary>
        public extern bool isDone { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The download's progress, 0 to 1.</summary>
        public extern float progress { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The asset bundle made from the download; null while not done.</summary>
        public extern AssetBundle assetBundle { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>A clip over the downloaded data; the audio type 0 takes it from the URL. Null when the data cannot be read as audio (the reason is logged).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern AudioClip GetAudioClip(bool threeD, bool stream, int audioType);
        /// <summary>A clip over the downloaded data, its audio type taken from the URL.</summary>
        public AudioClip AudioClipStreamed(bool threeD, bool stream) { return GetAudioClip(threeD, stream, 0); }
    }
}
