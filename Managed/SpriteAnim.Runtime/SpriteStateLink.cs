// The link between one state's component and the sprite transform it drives, with the blend
// weight the transform computed for it.
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteStateLink
    {
        public SpriteAnimationState state;
        public SpriteAnimationComponent component;
        public SpriteTransform transform;
        // The sub-clip the component currently plays, kept by the player.
        public Object attachment;
        public float weight;

        // The name of the state that plays a sub-clip of this link's component.
        public string SubClipStateName(string subClipName)
        {
            return state.Name + SpriteAnimConstants.StateNameJoiner + component.path + SpriteAnimConstants.StateNameJoiner + subClipName;
        }
    }

    // One run of links of equal layer in a transform's sorted links.
    public struct LayerGroupInfo
    {
        public int start;
        public int count;
        public int layer;
    }

    // Orders links by descending state layer.
    public class SpriteStateLinkComparer : System.Collections.Generic.IComparer<SpriteStateLink>
    {
        public static readonly SpriteStateLinkComparer Instance = new SpriteStateLinkComparer();

        public int Compare(SpriteStateLink a, SpriteStateLink b) { return b.state.Layer - a.state.Layer; }
    }
}
