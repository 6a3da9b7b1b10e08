// One queued request of the account web client: its address, its kind (a query unless set
// otherwise), its fields and who hears of its end.
using System.Collections.Generic;
using GameScripts.Net.Web;

namespace GameScripts.Net.AccountWeb
{
    public class AccountWebRequest : WebRequest
    {
        public AccountWebRequest(string url, Dictionary<string, string> fields, WebRequestCallback callback)
            : base(url, WebRequestQueue.QueryKind, fields, callback) { }
    }
}
