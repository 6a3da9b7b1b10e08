// The https address of a path on a host named by a client setting (a host and an optional port,
// nothing more); null, logged, when the setting is missing or names more than a host.
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Net.Web
{
    public static class ConfiguredHost
    {
        public static string HttpsAddress(string hostSetting, string path)
        {
            string host = ClientConfig.GetString(hostSetting, string.Empty);
            if (host.Length == 0 || host.IndexOfAny(new[] { '/', '?', '#', '@', '\\', ' ' }) >= 0)
            {
                Debug.LogErrorMessage("The client setting " + hostSetting + " names no valid host");
                return null;
            }
            return "https://" + host + path;
        }
    }
}
