// How a web request ended: its finished download, or the error that ended it (the download's own,
// or the queue's time-out, after which there is no download to read).
using TarnuEngine;

namespace GameScripts.Net.Web
{
    public class WebReply
    {
        public readonly string address;
        // Null after a time-out.
        public readonly WWW download;
        // Null when the download succeeded.
        public readonly string error;

        public WebReply(string address, WWW download, string error)
        {
            this.address = address;
            this.download = download;
            this.error = error;
        }

        public bool Succeeded { get { return error == null; } }

        // The reply's text; null when the request failed.
        public string Text() { return Succeeded ? download.TextGetter() : null; }
    }
}
