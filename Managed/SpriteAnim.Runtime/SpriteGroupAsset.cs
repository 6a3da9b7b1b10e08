// A stored group of sprites that knows the library owning it and stamps its own name and instance
// id into its sprites, so that a sprite can find the group it came from.
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteGroupAsset : ScriptableObject
    {
        public Sprite[] sprites = new Sprite[0];
        public string ownerName = "";
        public string label = SpriteAnimConstants.DefaultGroupLabel;
        public int ownerId;
        public bool flag = true;

        public void SetOwner(Object owner)
        {
            ownerName = owner != null ? owner.name : "";
            ownerId = owner != null ? owner.InstanceIdGetter() : 0;
        }

        public int OwnerId { get { return ownerId; } }

        // The owning library; none in the editor while the game runs.
        public SpriteLibrary Owner
        {
            get { return Application.isEditor && Application.isPlaying ? null : SpriteLibrary.Find(ownerId); }
        }

        public void StampSprites()
        {
            foreach (Sprite sprite in sprites)
            {
                if (sprite == null)
                    continue;
                sprite.groupName = name;
                sprite.groupId = InstanceIdGetter();
            }
        }

        public static SpriteGroupAsset Find(int instanceId)
        {
            foreach (Object group in FindObjectsOfType(typeof(SpriteGroupAsset)))
                if (group.InstanceIdGetter() == instanceId)
                    return (SpriteGroupAsset)group;
            return null;
        }
    }
}
