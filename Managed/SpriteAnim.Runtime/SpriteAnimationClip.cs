// A sprite animation asset: a tree of components (the root, then every other component at its own
// index of the components array), the events sent at given frames, and the time curve that maps a
// state's time to a frame number. Loading upgrades data stored by older versions of the kit,
// refuses entries that point outside the clip, and initializes the derived fields.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    // The kit's clip asset (SpriteClipAsset).
    public class SpriteAnimationClip : ScriptableObject
    {
        public const float CurrentVersion = 0.47f;

        public SpriteAnimationComponent root = new SpriteAnimationComponent(SpriteAnimConstants.DefaultComponentName);
        public SpriteAnimationEvent[] events = new SpriteAnimationEvent[0];
        public SpriteAnimationComponent[] components = { new SpriteAnimationComponent(SpriteAnimConstants.DefaultComponentName) };
        public AnimationLinearCurve timeCurve = new AnimationLinearCurve(0.0f, 0.0f, 0.0f, 0.0f);
        public float dataVersion = CurrentVersion;
        public float length;
        public int wrapMode = AnimationLinearCurve.WrapOnce;
        public int frameRate = 20;
        public float frameDuration;
        public int lastFrame;

        // Upgrades and initializes when loaded; stored curves are kept while the game runs.
        void OnEnable()
        {
            RefuseBadEntries();
            Upgrade();
        }

        void OnValidate() { Initialize(!Application.isPlaying); }

        public float Length { get { return length; } }

        // The root, then the components reached from it through child indices, each once.
        public void ForEachInTree(Action<SpriteAnimationComponent> visit)
        {
            var visited = new bool[components.Length];
            Visit(root, visit, visited);
        }

        void Visit(SpriteAnimationComponent component, Action<SpriteAnimationComponent> visit, bool[] visited)
        {
            visit(component);
            foreach (int child in component.childIndices)
            {
                if (child < 0 || child >= components.Length || visited[child])
                    continue;
                visited[child] = true;
                Visit(components[child], visit, visited);
            }
        }

        public int ComputeLastFrame()
        {
            int last = 0;
            ForEachInTree(component => last = Math.Max(last, component.FrameLength()));
            return last;
        }

        public void Initialize(bool rebake)
        {
            root.clip = this;
            root.index = SpriteAnimationComponent.RootIndex;
            root.parentIndex = SpriteAnimationComponent.NoParent;
            root.path = SpriteAnimConstants.RootPath;
            root.pathHash = root.path.GetHashCode();
            foreach (SpriteAnimationComponent component in components)
                component.clip = this;
            frameDuration = 1.0f / frameRate;
            lastFrame = ComputeLastFrame();
            length = lastFrame * frameDuration;
            ForEachInTree(component =>
            {
                if (rebake)
                    component.Bake(null);
                if (component != root)
                    component.ComputePath();
            });
            length = ComputeLastFrame() * frameDuration;
            foreach (SpriteAnimationEvent animationEvent in events)
                animationEvent.time = animationEvent.frame * (1.0f / frameRate);
            timeCurve.Set(0.0f, 0.0f, length, (float)Math.Floor((float)(length / frameDuration)) + 0.051f);
        }

        public SpriteAnimationClip Clone(bool initialize)
        {
            var copy = ScriptableObject.CreateInstanceOfType<SpriteAnimationClip>();
            copy.name = name;
            copy.dataVersion = dataVersion;
            copy.frameRate = frameRate;
            copy.wrapMode = wrapMode;
            copy.events = events;
            copy.root = root.Clone();
            copy.root.clip = copy;
            copy.components = new SpriteAnimationComponent[components.Length];
            foreach (SpriteAnimationComponent component in components)
            {
                SpriteAnimationComponent cloned = component.Clone();
                cloned.clip = copy;
                copy.components[cloned.index] = cloned;
            }
            if (initialize)
                copy.Initialize(false);
            return copy;
        }

        public SpriteAnimationComponent FindComponentByPathHash(int hash)
        {
            return FindComponent(component => component.pathHash == hash);
        }

        public SpriteAnimationComponent FindComponentByObjectHash(int hash)
        {
            return FindComponent(component => component.GetHashCode() == hash);
        }

        SpriteAnimationComponent FindComponent(Predicate<SpriteAnimationComponent> matches)
        {
            if (matches(root))
                return root;
            foreach (SpriteAnimationComponent component in components)
                if (matches(component))
                    return component;
            return null;
        }

        public void AddComponent(SpriteAnimationComponent component)
        {
            if (Array.IndexOf(components, component) >= 0)
                return;
            var grown = new SpriteAnimationComponent[components.Length + 1];
            components.CopyTo(grown, 0);
            grown[components.Length] = component;
            component.index = components.Length;
            components = grown;
        }

        public void RemoveComponent(SpriteAnimationComponent component)
        {
            if (component.index == SpriteAnimationComponent.NoParent)
                return;
            int slot = component.index, lastIndex = components.Length - 1;
            SpriteAnimationComponent moved = components[lastIndex];
            if (moved != component)
            {
                components[slot] = moved;
                moved.index = slot;
                foreach (int child in moved.childIndices)
                    if (child >= 0 && child < components.Length)
                        components[child].parentIndex = slot;
                SpriteAnimationComponent parent = moved.Parent;
                if (parent != null)
                    for (int i = 0; i < parent.childIndices.Length; ++i)
                        if (parent.childIndices[i] == lastIndex)
                            parent.childIndices[i] = slot;
            }
            Array.Resize(ref components, lastIndex);
            component.index = SpriteAnimationComponent.NoParent;
            component.parentIndex = SpriteAnimationComponent.NoParent;
        }

        // Calls the predicate on the root and down the tree while it answers true.
        public bool Walk(Predicate<SpriteAnimationComponent> predicate, bool respectFlag)
        {
            return WalkFrom(root, predicate, respectFlag, new bool[components.Length]);
        }

        bool WalkFrom(SpriteAnimationComponent component, Predicate<SpriteAnimationComponent> predicate, bool respectFlag, bool[] visited)
        {
            if (!predicate(component))
                return false;
            if (respectFlag && !component.walkChildren)
                return true;
            foreach (int child in component.childIndices)
            {
                if (child < 0 || child >= components.Length || visited[child])
                    continue;
                visited[child] = true;
                if (!WalkFrom(components[child], predicate, respectFlag, visited))
                    return false;
            }
            return true;
        }

        public void Upgrade()
        {
            if (dataVersion < 0.43f)
            {
                Debug.LogWarningWithContext(SpriteAnimConstants.OldClipWarning + name, this);
                try
                {
                    FlattenChildren();
                }
                catch (Exception)
                {
                    Debug.LogErrorWithContext(SpriteAnimConstants.UpgradeFailedMessage + name + " (version " + dataVersion + ")", this);
                    throw;
                }
                dataVersion = 0.43f;
            }
            if (dataVersion == 0.43f || dataVersion == 0.44f || dataVersion == 0.45f)
            {
                dataVersion = CurrentVersion;
                ForEachInTree(component =>
                {
                    if (component.clip == null)
                        return;
                    component.pathHash = component.path.GetHashCode();
                    component.Bake(null);
                });
                Debug.LogMessage(SpriteAnimConstants.ClipUpgradedMessage + CurrentVersion + ": " + name);
            }
            else if (dataVersion == 0.451f)
            {
                dataVersion = CurrentVersion;
                foreach (SpriteAnimationComponent component in AllComponents())
                    foreach (SpriteAnimationKeyFrame key in component.keyFrames)
                        key.layer = component.layer;
                Debug.LogMessage(SpriteAnimConstants.ClipUpgradedMessage + CurrentVersion + ": " + name);
            }
            Initialize(!Application.isPlaying);
        }

        IEnumerable<SpriteAnimationComponent> AllComponents()
        {
            yield return root;
            foreach (SpriteAnimationComponent component in components)
                yield return component;
        }

        // The tree stored through the children arrays, depth first, into the components array.
        void FlattenChildren()
        {
            var flat = new List<SpriteAnimationComponent>(components);
            FlattenFrom(root, SpriteAnimationComponent.RootIndex, flat);
            components = flat.ToArray();
        }

        void FlattenFrom(SpriteAnimationComponent component, int componentIndex, List<SpriteAnimationComponent> flat)
        {
            if (component.children == null)
                return;
            var indices = new List<int>(component.children.Length);
            foreach (SpriteAnimationComponent child in component.children)
            {
                if (child == null)
                    continue;
                if (!flat.Contains(child))
                {
                    child.index = flat.Count;
                    flat.Add(child);
                    child.pathHash = child.path.GetHashCode();
                }
                child.parentIndex = componentIndex;
                indices.Add(child.index);
                FlattenFrom(child, child.index, flat);
            }
            component.childIndices = indices.ToArray();
        }

        // Clip data comes from outside: child and parent indices outside the components array, curves
        // of properties outside 0-12 and key-frame ordinals outside the key frames are dropped, each
        // logged once per clip load.
        void RefuseBadEntries()
        {
            if (root == null)
                root = new SpriteAnimationComponent(SpriteAnimConstants.DefaultComponentName);
            if (components == null)
                components = new SpriteAnimationComponent[0];
            if (Array.IndexOf(components, null) >= 0)
            {
                components = Array.FindAll(components, component => component != null);
                Report("empty component entries");
            }
            foreach (SpriteAnimationComponent component in AllComponents())
            {
                int[] inside = Array.FindAll(component.childIndices ?? new int[0], child => child >= 0 && child < components.Length);
                if (component.childIndices == null || inside.Length != component.childIndices.Length)
                    Report("child indices outside the components of '" + component.name + "'");
                component.childIndices = inside;
                if (component.parentIndex < SpriteAnimationComponent.NoParent || component.parentIndex >= components.Length)
                {
                    Report("the parent index " + component.parentIndex + " of '" + component.name + "'");
                    component.parentIndex = SpriteAnimationComponent.NoParent;
                }
                if (component.keyFrames == null)
                    component.keyFrames = new SpriteAnimationKeyFrame[0];
                RefuseBadCurves(component);
            }
            for (int i = 0; i < components.Length; ++i)
                components[i].index = i;
        }

        void RefuseBadCurves(SpriteAnimationComponent component)
        {
            if (component.curves == null)
            {
                component.curves = new SpriteAnimationCurve[0];
                return;
            }
            var kept = new List<SpriteAnimationCurve>(component.curves.Length);
            foreach (SpriteAnimationCurve curve in component.curves)
            {
                if (curve == null || curve.curve == null || curve.property < 0 || curve.property >= SpriteAnimationCurve.SampleCount)
                {
                    Report("a curve of '" + component.name + "' with property " + (curve != null ? curve.property : -1));
                    continue;
                }
                if (curve.property == SpriteAnimationCurve.KeyFrameProperty)
                    RefuseBadOrdinals(component, curve.curve);
                kept.Add(curve);
            }
            component.curves = kept.ToArray();
        }

        void RefuseBadOrdinals(SpriteAnimationComponent component, AnimationCurve curve)
        {
            for (int i = curve.length - 1; i >= 0; --i)
            {
                float value = curve.KeyAt(i).ValueGetter();
                if (value >= 0.0f && (int)value < component.keyFrames.Length)
                    continue;
                Report("the key-frame ordinal " + value + " of '" + component.name + "'");
                curve.RemoveKey(i);
            }
        }

        void Report(string what)
        {
            Debug.LogErrorWithContext(SpriteAnimConstants.BadClipDataMessage + what + " in '" + name + "'", this);
        }
    }
}
