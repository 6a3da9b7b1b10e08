// Where the resource update downloads from: the version file address and the full-download base of
// the storage settings, and the base the version file announces. Every update download must be an
// https address of the version file's host (without user info); any other address is refused.
using System;
using GameScripts.Assets;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Assets
{
    public static class BootstrapAddresses
    {
        // The file list bundle (bundle name to content stamp), the index bundle (the dependency
        // tree) and the data bundle, by name under every base and in local storage.
        public const string FileListName = "filelist.tarnu3d";
        public const string IndexBundleName = "index.tarnu3d";
        public const string DataBundleName = "data.tarnu3d";
        // The bundles that stay loaded after their download.
        public static readonly string[] ResidentBundles = { "bundles/ui/common.assetbundle", "bundles/ui/fonts.assetbundle" };

        public static string VersionFileAddress { get { return StoragePaths.updateAddress; } }

        public static string FullDownloadBase { get { return StoragePaths.fullDownloadAddress; } }

        // The host of the version file address; null when that is no https address (or has user info).
        public static string UpdateHost
        {
            get
            {
                Uri uri = WebAddressPolicy.Https(VersionFileAddress);
                return uri != null ? uri.Host : null;
            }
        }

        public static bool IsAllowed(string address)
        {
            string host = UpdateHost;
            Uri uri = WebAddressPolicy.Https(address);
            return host != null && uri != null && string.Equals(uri.Host, host, StringComparison.OrdinalIgnoreCase);
        }

        // A download of the address, or null (logged) when it is refused.
        public static WWW Open(string address)
        {
            if (IsAllowed(address))
                return new WWW(address);
            Debug.LogErrorMessage("The update download " + address + " is refused: only https addresses of the update host are fetched");
            return null;
        }

        public static bool IsResident(string name) { return Array.IndexOf(ResidentBundles, name) >= 0; }

        // Names handled by their own steps, not as entries of the list.
        public static bool IsFixedBundle(string name) { return name == IndexBundleName || name == DataBundleName; }
    }
}
