// Which web addresses the game fetches from or posts to: https addresses without user info, and
// plain http only to a loopback host, where nothing leaves the machine.
using System;

namespace GameScripts.Config
{
    public static class WebAddressPolicy
    {
        public const string RefusalText = "only https addresses (or plain ones on this machine) are fetched";

        // The absolute https address without user info; null for any other text.
        public static Uri Https(string address)
        {
            Uri uri;
            if (!Uri.TryCreate(address, UriKind.Absolute, out uri) || uri.Scheme != Uri.UriSchemeHttps || !string.IsNullOrEmpty(uri.UserInfo))
                return null;
            return uri;
        }

        // The address, https or plain http to a loopback host; null for any other text.
        public static Uri HttpsOrLoopback(string address)
        {
            Uri uri = Https(address);
            if (uri != null)
                return uri;
            if (!Uri.TryCreate(address, UriKind.Absolute, out uri) || uri.Scheme != Uri.UriSchemeHttp || !string.IsNullOrEmpty(uri.UserInfo) || !uri.IsLoopback)
                return null;
            return uri;
        }
    }
}
