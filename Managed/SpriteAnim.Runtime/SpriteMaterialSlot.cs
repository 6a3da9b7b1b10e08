// The templates registered for one material mode (oldest first) and the materials made from the
// first live one, by texture instance id (0 for no texture).
using System;
using System.Collections.Generic;

namespace SpriteAnim
{
    public class SpriteMaterialSlot
    {
        public readonly List<WeakReference> templates = new List<WeakReference>();
        public readonly Dictionary<int, WeakReference> materials = new Dictionary<int, WeakReference>();

        // Drops dead templates from the front; the first live one, or null when none is left.
        public SpriteMaterialTemplate FirstLiveTemplate()
        {
            while (templates.Count > 0)
            {
                var template = templates[0].Target as SpriteMaterialTemplate;
                if (template != null && template)
                    return template;
                templates.RemoveAt(0);
            }
            return null;
        }
    }
}
