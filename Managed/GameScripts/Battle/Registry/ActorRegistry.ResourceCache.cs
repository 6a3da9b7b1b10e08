// The registry's resource loads as the revive and continue offers use them.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Loads the resource at the path through the registry's cache; the least of it, an uncached load.
        public virtual Object LoadResourceCached(string path) { return Resources.LoadByPath(path); }
    }
}
