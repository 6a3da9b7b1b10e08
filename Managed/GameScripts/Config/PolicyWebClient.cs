// A web client whose transfers end only at addresses the web address policy allows. The runtime's
// client follows redirects of any scheme, an https address to a plain one included: a reply that
// arrives from a refused address after them fails the transfer before any of its body is read.
using System;
using System.Net;

namespace GameScripts.Config
{
    public class PolicyWebClient : WebClient
    {
        protected override WebResponse GetWebResponse(System.Net.WebRequest request) { return Allowed(base.GetWebResponse(request)); }

        protected override WebResponse GetWebResponse(System.Net.WebRequest request, IAsyncResult result)
        {
            return Allowed(base.GetWebResponse(request, result));
        }

        static WebResponse Allowed(WebResponse response)
        {
            if (response == null || WebAddressPolicy.HttpsOrLoopback(response.ResponseUri.AbsoluteUri) != null)
                return response;
            Uri from = response.ResponseUri;
            response.Close();
            throw new WebException("redirected to " + from + ": " + WebAddressPolicy.RefusalText);
        }
    }
}
