// One playing (or playable) instance of a clip inside its owner: time, speed, weight, layer and
// wrap mode, a weight fade, the sub-states its sub-clip keys started, and the links between the
// clip's components and the sprite transforms they drive. States are pooled.
using System.Collections.Generic;

namespace SpriteAnim
{
    public class SpriteAnimationState
    {
        public const int PoolBlock = 32;

        SpriteAnimationClip clip;
        string name = "";
        ISpriteAnimationOwner owner;
        AnimationLinearCurve timeCurve;
        public SpriteTransform parentTransform;
        public SpriteAnimationState parentState;
        public readonly List<SpriteAnimationState> subStates = new List<SpriteAnimationState>();
        bool[] componentFlags;
        public readonly List<SpriteStateLink> links = new List<SpriteStateLink>();
        public readonly List<EnableComponent> enableRequests = new List<EnableComponent>();
        bool enabled;
        float speed = 1.0f;
        float normalizedSpeed;
        public float lastTime;
        public int lastFrame;
        public float sampleTime;
        int layer;
        bool paused;
        float weight = 1.0f;
        public bool temporary;
        public int layerOffset;
        public int wrapMode = AnimationLinearCurve.WrapOnce;
        public float time;
        public int blendMode;
        public bool additiveSprite;
        public bool removalPending;
        public bool fading;
        public float fadeStartWeight, fadeTargetWeight, fadeLength, fadeElapsed;
        public bool stopWhenFaded;

        static readonly List<SpriteAnimationState> pool = new List<SpriteAnimationState>();
        static readonly List<SpriteStateLink> releaseScratch = new List<SpriteStateLink>();

        public static int PoolCount { get { return pool.Count; } }

        public static SpriteAnimationState TakeFromPool()
        {
            if (pool.Count == 0)
                for (int i = 0; i < PoolBlock; ++i)
                    pool.Add(new SpriteAnimationState());
            SpriteAnimationState state = pool[pool.Count - 1];
            pool.RemoveAt(pool.Count - 1);
            return state;
        }

        public static void GiveBackToPool(SpriteAnimationState state)
        {
            if (state == null)
                return;
            state.Release();
            pool.Add(state);
        }

        public void Reset()
        {
            clip = null;
            owner = null;
            parentTransform = null;
            name = "";
            enabled = false;
            speed = 1.0f;
            weight = 1.0f;
            normalizedSpeed = 0.0f;
            lastTime = 0.0f;
            lastFrame = 0;
            sampleTime = 0.0f;
            layer = 0;
            paused = false;
            temporary = false;
            layerOffset = 0;
        }

        public void InitializeFromClip(SpriteAnimationClip source, ISpriteAnimationOwner newOwner, string newName)
        {
            Reset();
            clip = source;
            owner = newOwner;
            CopyTimeCurve(source.timeCurve);
            blendMode = 0;
            wrapMode = source.wrapMode;
            normalizedSpeed = source.Length > 0.0f ? 1.0f / timeCurve.length : 1.0f;
            int count = source.components.Length + 1;
            if (componentFlags == null || componentFlags.Length < count)
                componentFlags = new bool[count];
            for (int i = 0; i < componentFlags.Length; ++i)
                componentFlags[i] = true;
            Name = newName;
        }

        public void InitializeAsCopy(SpriteAnimationState source, ISpriteAnimationOwner newOwner, string newName)
        {
            Reset();
            CopyTimeCurve(source.timeCurve);
            wrapMode = source.wrapMode;
            clip = source.clip;
            owner = source.owner;
            normalizedSpeed = source.normalizedSpeed;
            componentFlags = new bool[(source.clip != null ? source.clip.components.Length : 0) + 1];
            for (int i = 0; i < componentFlags.Length; ++i)
                componentFlags[i] = true;
            name = newName;
            layer = source.layer;
            weight = source.weight;
            blendMode = source.blendMode;
            removalPending = false;
        }

        void CopyTimeCurve(AnimationLinearCurve source)
        {
            if (timeCurve == null)
                timeCurve = new AnimationLinearCurve();
            if (source != null)
                timeCurve.CopyFrom(source);
        }

        public void Release()
        {
            if (componentFlags != null)
                System.Array.Clear(componentFlags, 0, componentFlags.Length);
            enableRequests.Clear();
            releaseScratch.Clear();
            releaseScratch.AddRange(links);
            foreach (SpriteStateLink link in releaseScratch)
                if (link.transform != null)
                    link.transform.RemoveStateLink(this, link.component);
            releaseScratch.Clear();
            links.Clear();
            subStates.Clear();
            name = "";
            parentTransform = null;
            clip = null;
            owner = null;
            parentState = null;
            removalPending = false;
        }

        public bool Enabled
        {
            get { return enabled; }
            set
            {
                if (value == enabled)
                    return;
                enabled = value;
                if (owner != null)
                {
                    if (value)
                        owner.AttachState(this);
                    else
                        owner.DetachState(this);
                }
                paused = false;
            }
        }

        public float Speed
        {
            get { return speed; }
            set
            {
                speed = value;
                foreach (SpriteAnimationState sub in subStates)
                    sub.Speed = value;
            }
        }

        public float NormalizedSpeed
        {
            get { return normalizedSpeed; }
            set
            {
                normalizedSpeed = value;
                if (value == 0.0f)
                    time = 0.0f;
                else
                    Speed = Length * value;
            }
        }

        public float Length { get { return timeCurve != null ? timeCurve.endTime - timeCurve.startTime : 0.0f; } }

        public int Layer
        {
            get { return layer; }
            set
            {
                layer = value;
                foreach (SpriteAnimationState sub in subStates)
                    sub.Layer = value;
                foreach (SpriteStateLink link in links)
                    link.transform.SortAndBlend();
            }
        }

        public float Weight
        {
            get { return weight; }
            set
            {
                weight = value;
                foreach (SpriteAnimationState sub in subStates)
                    sub.Weight = value;
                foreach (SpriteStateLink link in links)
                    link.transform.BlendWeights();
            }
        }

        public SpriteAnimationClip Clip { get { return clip; } }
        public ISpriteAnimationOwner Owner { get { return owner; } }
        public AnimationLinearCurve TimeCurve { get { return timeCurve; } }
        public bool Paused { get { return paused; } set { paused = value; } }
        public bool[] ComponentFlags { get { return componentFlags; } }

        // The enable flag of a component (by its index; the root is -1) as a factor.
        public float ComponentFactor(int componentIndex)
        {
            int slot = componentIndex + 1;
            return componentFlags != null && slot >= 0 && slot < componentFlags.Length && componentFlags[slot] ? 1.0f : 0.0f;
        }

        public string Name
        {
            get { return name; }
            set
            {
                string old = name;
                name = value;
                if (owner != null)
                    owner.RenameState(this, old, value);
            }
        }

        // One step of a weight fade; the delta is already scaled by the owner's speed.
        public void FadeStep(float deltaTime)
        {
            fadeElapsed += deltaTime;
            if (!(fadeElapsed < fadeLength))
            {
                fading = false;
                if (stopWhenFaded && owner != null)
                    owner.StopState(this);
                Weight = fadeTargetWeight;
                return;
            }
            float t = fadeElapsed / fadeLength;
            Weight = fadeStartWeight + (fadeTargetWeight - fadeStartWeight) * (t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
        }
    }
}
