// One request of the web request queue: where it goes, how (a query or a posted form), its
// parameters (none: null) and who hears of its end.
using System.Collections.Generic;

namespace GameScripts.Net.Web
{
    public delegate void WebRequestCallback(WebReply reply);

    public class WebRequest
    {
        public string address;
        public string kind;
        public Dictionary<string, string> parameters;
        public WebRequestCallback callback;

        public WebRequest(string address, string kind, Dictionary<string, string> parameters, WebRequestCallback callback)
        {
            this.address = address;
            this.kind = kind;
            this.parameters = parameters;
            this.callback = callback;
        }
    }
}
