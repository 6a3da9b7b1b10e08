// The asset owning the sprite group assets of a sprite set.
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteLibrary : ScriptableObject
    {
        public SpriteGroupAsset[] groups = new SpriteGroupAsset[0];
        // Whether the library's groups go into a build, and whether their sprites are restamped on load.
        public bool includeInBuild = true;
        public bool stampOnLoad = true;

        public void StampGroups()
        {
            foreach (SpriteGroupAsset group in groups)
            {
                if (group == null)
                    continue;
                group.SetOwner(this);
                group.StampSprites();
            }
        }

        public static SpriteLibrary Find(int instanceId)
        {
            Debug.LogMessage(SpriteAnimConstants.LibraryFindMessage + instanceId);
            foreach (Object library in FindObjectsOfType(typeof(SpriteLibrary)))
                if (library.InstanceIdGetter() == instanceId)
                    return (SpriteLibrary)library;
            return null;
        }
    }
}
