// Start-up switches of the resource update: skip the bundles (file list, index and changed
// bundles) and skip the data bundle. Reached through Singleton.
namespace GameScripts.Assets
{
    public class StartupOptions
    {
        public bool skipResources;
        public bool skipData;
    }
}
