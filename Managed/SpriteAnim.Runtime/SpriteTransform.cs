// One sprite slot of a renderer: a 2D transform, colour, sprite and draw sub-order, placed in the
// hierarchy the animation player builds. The states driving it are linked to it, and it splits
// the blend weight among them: layer groups, highest first, each taking its share of what the
// higher layers left.
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteTransform
    {
        public const int PoolBlock = 32;
        public const int MaxLayerGroups = 32;

        public Sprite sprite;
        public SpriteAnimationComponent component;
        public Sprite overrideSprite;
        public string name = SpriteAnimConstants.DefaultSlotName;
        public SpriteTransform parent;
        public SpriteTransform previousSibling, nextSibling;
        public SpriteTransform firstChild, lastChild;
        public readonly List<SpriteStateLink> stateLinks = new List<SpriteStateLink>();
        public Vector2 position;
        public float rotation;
        public Vector2 scale = new Vector2(1.0f, 1.0f);
        public Vector2 shear;
        public Color color = new Color(1.0f, 1.0f, 1.0f, 1.0f);
        public uint subOrder;
        public bool visible = true;
        public bool hasOverrideSprite;
        public bool hasSprite;
        public int index;
        public Matrix4x4 matrix = Matrix4x4.IdentityGetter();
        public int id;
        // The slot's primitive in its renderer, set when the renderer writes the quad.
        public SpritePrimitive primitive;

        bool reportedTooManyLayers;

        static readonly List<SpriteStateLink> linkPool = new List<SpriteStateLink>();
        static readonly LayerGroupInfo[] groups = new LayerGroupInfo[MaxLayerGroups];
        static int groupCount;

        public static int GroupCount { get { return groupCount; } }
        public static LayerGroupInfo Group(int index) { return groups[index]; }
        public static int LinkPoolCount { get { return linkPool.Count; } }

        public void SetSprite(Sprite value)
        {
            sprite = value;
            hasSprite = value != null;
        }

        public void SetOverrideSprite(Sprite value)
        {
            overrideSprite = value;
            hasOverrideSprite = value != null;
        }

        public void Reset()
        {
            position = new Vector2(0.0f, 0.0f);
            rotation = 0.0f;
            scale = new Vector2(1.0f, 1.0f);
            shear = new Vector2(0.0f, 0.0f);
            color = new Color(1.0f, 1.0f, 1.0f, 1.0f);
            hasSprite = false;
            matrix = Matrix4x4.IdentityGetter();
        }

        // All values zero: the player accumulates blended values into a cleared transform.
        public void ClearState()
        {
            position = new Vector2(0.0f, 0.0f);
            rotation = 0.0f;
            scale = new Vector2(0.0f, 0.0f);
            shear = new Vector2(0.0f, 0.0f);
            color = new Color(0.0f, 0.0f, 0.0f, 0.0f);
            hasSprite = false;
        }

        static SpriteStateLink TakeLink()
        {
            if (linkPool.Count == 0)
                for (int i = 0; i < PoolBlock; ++i)
                    linkPool.Add(new SpriteStateLink());
            SpriteStateLink link = linkPool[linkPool.Count - 1];
            linkPool.RemoveAt(linkPool.Count - 1);
            return link;
        }

        static void ReleaseLink(SpriteStateLink link)
        {
            link.state = null;
            link.component = null;
            link.transform = null;
            link.attachment = null;
            linkPool.Add(link);
        }

        public SpriteStateLink AddStateLink(SpriteAnimationState state, SpriteAnimationComponent linked)
        {
            SpriteStateLink link = TakeLink();
            link.state = state;
            link.component = linked;
            link.transform = this;
            link.weight = 1.0f;
            stateLinks.Add(link);
            state.links.Add(link);
            SortAndBlend();
            return link;
        }

        public void RemoveStateLink(SpriteAnimationState state, SpriteAnimationComponent linked)
        {
            int at = stateLinks.FindIndex(link => link.state == state && link.component == linked);
            if (at >= 0)
            {
                SpriteStateLink link = stateLinks[at];
                if (link.attachment != null)
                    StopSubClipState(link);
                link.attachment = null;
                stateLinks.RemoveAt(at);
                state.links.Remove(link);
                ReleaseLink(link);
            }
            SortAndBlend();
        }

        static void StopSubClipState(SpriteStateLink link)
        {
            ISpriteAnimationOwner owner = link.state.Owner;
            if (owner == null)
                return;
            SpriteAnimationState sub = owner.FindState(link.SubClipStateName(link.attachment.name));
            if (sub != null)
                owner.StopState(sub);
        }

        public void SortAndBlend()
        {
            if (stateLinks.Count == 0)
                return;
            stateLinks.Sort(SpriteStateLinkComparer.Instance);
            BlendWeights();
        }

        public void BlendWeights()
        {
            stateLinks.Sort(SpriteStateLinkComparer.Instance);
            groupCount = 0;
            for (int i = 0; i < stateLinks.Count; ++i)
            {
                int layer = stateLinks[i].state.Layer;
                if (groupCount > 0 && (groups[groupCount - 1].layer == layer || groupCount == MaxLayerGroups))
                {
                    if (groups[groupCount - 1].layer != layer)
                        ReportTooManyLayers();
                    ++groups[groupCount - 1].count;
                    continue;
                }
                groups[groupCount++] = new LayerGroupInfo { start = i, count = 1, layer = layer };
            }
            float remaining = 1.0f;
            bool several = groupCount > 1;
            for (int g = 0; g < groupCount; ++g)
                remaining = BlendGroup(groups[g], remaining, several);
        }

        void ReportTooManyLayers()
        {
            if (reportedTooManyLayers)
                return;
            reportedTooManyLayers = true;
            Debug.LogWarningMessage(SpriteAnimConstants.TooManyLayersMessage);
        }

        float BlendGroup(LayerGroupInfo group, float w, bool several)
        {
            int end = group.start + group.count;
            if (!(w > 0.0f))
            {
                for (int i = group.start; i < end; ++i)
                    stateLinks[i].weight = 0.0f;
                return 0.0f;
            }
            float sum = 0.0f;
            for (int i = group.start; i < end; ++i)
            {
                SpriteStateLink link = stateLinks[i];
                if (link.state.blendMode == 0)
                    sum += link.state.Weight * link.state.ComponentFactor(link.component.index);
                else
                    link.weight = link.state.Weight;
            }
            float g = sum >= 1.0f || !several ? w : sum;
            for (int i = group.start; i < end; ++i)
            {
                SpriteStateLink link = stateLinks[i];
                if (link.state.blendMode != 0)
                    continue;
                link.weight = sum > 0.0f ? link.state.Weight * (1.0f / sum) * g * link.state.ComponentFactor(link.component.index) : 0.0f;
            }
            return w - g;
        }
    }
}
