// The account web client of channel 101's builds: the game's web request queue (one request at a
// time, keys and values percent-encoded, a time-out as an error) with the sign-in screen's names for
// its operations, and the field maps the service's texts carry.
using System.Collections.Generic;
using GameScripts.Net.Web;
using UIKit;

namespace GameScripts.Net.AccountWeb
{
    public class AccountWebClient : WebRequestQueue
    {
        public void EnqueueGet(string url, Dictionary<string, string> fields, WebRequestCallback callback)
        {
            Enqueue(new AccountWebRequest(url, fields, callback));
        }

        public void EnqueuePost(string url, Dictionary<string, string> fields, WebRequestCallback callback)
        {
            Enqueue(new AccountWebRequest(url, fields, callback) { kind = FormKind });
        }

        public void StartRequest(AccountWebRequest request) { Dispatch(request); }

        // Each key of the text's map with the text form of its value; empty for a text that is no map.
        public static Dictionary<string, string> ParseFieldMap(string text)
        {
            var fields = new Dictionary<string, string>();
            ParamMap map = ParamText.ParseMap(text);
            if (map == null)
                return fields;
            foreach (KeyValuePair<string, object> entry in map.Entries)
                fields[entry.Key] = entry.Value != null ? entry.Value.ToString() : string.Empty;
            return fields;
        }
    }
}
