// One animated sprite part of a clip: its key frames, the curves baked from them, and its place in
// the clip's component tree (child and parent indices into the clip's components array).
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    [Serializable]
    public class SpriteAnimationComponent
    {
        public const int NoParent = -2;
        public const int RootIndex = -1;

        public string name = "";
        public SpriteAnimationKeyFrame[] keyFrames = { new SpriteAnimationKeyFrame() };
        public SpriteAnimationCurve[] curves = new SpriteAnimationCurve[0];
        public int[] childIndices = new int[0];
        public string path = "";
        public SpriteAnimationClip clip;
        // The child objects as clips before version 0.43 stored them; read only by the upgrade.
        public SpriteAnimationComponent[] children = new SpriteAnimationComponent[0];
        public int layer = 4;
        public int parentIndex = NoParent;
        public int index = NoParent;
        // When clear, a walk that respects the flag does not enter the children.
        public bool walkChildren;
        public bool visible = true;
        public float visibleFrom = -3600.0f;
        public float visibleUntil = 3600.0f;
        public int pathHash;
        public int frameLength = -1;

        // The value a constant curve must hold to be dropped, by property (1-11 equal the neutral samples).
        static readonly float[] defaultValues = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0 };

        public SpriteAnimationComponent() {}

        public SpriteAnimationComponent(string name) { this.name = name; }

        public static float DefaultValue(int property) { return defaultValues[property]; }

        public SpriteAnimationComponent Parent
        {
            get
            {
                if (parentIndex == NoParent || clip == null)
                    return null;
                if (parentIndex == RootIndex)
                    return clip.root;
                return parentIndex >= 0 && parentIndex < clip.components.Length ? clip.components[parentIndex] : null;
            }
        }

        public void ComputePath()
        {
            SpriteAnimationComponent parent = Parent;
            path = (parent != null ? parent.path : "") + SpriteAnimConstants.PathSeparator + name;
            pathHash = path.GetHashCode();
        }

        // The last key's frame, or through an active sub-clip its end in this clip's frames.
        public int FrameLength()
        {
            if (keyFrames == null || keyFrames.Length == 0)
                return 0;
            SpriteAnimationKeyFrame last = keyFrames[keyFrames.Length - 1];
            if (last.subClipActive && last.subClip == null)
                last.subClipActive = false;
            if (!last.subClipActive)
                return last.frame;
            SpriteAnimationClip sub = last.subClip;
            float ownFrameDuration = 1.0f / (clip != null ? clip.frameRate : sub.frameRate);
            return last.frame + (int)(sub.ComputeLastFrame() * (1.0f / sub.frameRate) / ownFrameDuration);
        }

        public void Bake(SpriteAnimationKeyFrame extraKeyFrame)
        {
            frameLength = FrameLength();
            var sorted = new List<SpriteAnimationKeyFrame>(keyFrames);
            if (extraKeyFrame != null)
                sorted.Add(extraKeyFrame);
            sorted.Sort((a, b) => a.frame.CompareTo(b.frame));
            keyFrames = sorted.ToArray();

            SpriteAnimationCurve[] previous = curves ?? new SpriteAnimationCurve[0];
            var made = new SpriteAnimationCurve[SpriteAnimationCurve.CurvedPropertyCount];
            for (int property = 0; property < made.Length; ++property)
            {
                made[property] = new SpriteAnimationCurve(property);
                SpriteAnimationCurve old = CurveOf(previous, property);
                if (old != null)
                    made[property].interpolated = old.interpolated;
            }
            float secondsPerFrame = 1.0f / (clip != null ? clip.frameRate : 20);
            for (int n = 0; n < keyFrames.Length; ++n)
            {
                SpriteAnimationKeyFrame key = keyFrames[n];
                float time = key.frame * secondsPerFrame;
                key.hasSprite = key.sprite != null;
                AddKey(made[0], previous, time - 0.001f, n + 0.005f, false, false);
                for (int property = 1; property < made.Length; ++property)
                    AddKey(made[property], previous, time, key.PropertyValue(property), true, false);
            }
            var kept = new List<SpriteAnimationCurve>(made.Length);
            foreach (SpriteAnimationCurve curve in made)
            {
                if (IsDefaultConstant(curve))
                    continue;
                if (curve.property == SpriteAnimationCurve.KeyFrameProperty || !curve.interpolated)
                    MakeStepped(curve.curve);
                kept.Add(curve);
            }
            curves = kept.ToArray();
        }

        static SpriteAnimationCurve CurveOf(SpriteAnimationCurve[] list, int property)
        {
            foreach (SpriteAnimationCurve curve in list)
                if (curve != null && curve.property == property)
                    return curve;
            return null;
        }

        static void AddKey(SpriteAnimationCurve target, SpriteAnimationCurve[] previous, float time, float value, bool keepTangents, bool smooth)
        {
            float inTangent = 0.0f, outTangent = 0.0f;
            SpriteAnimationCurve old = keepTangents ? CurveOf(previous, target.property) : null;
            if (old != null && old.curve != null)
            {
                foreach (Keyframe key in old.curve.KeysGetter())
                {
                    if (key.TimeGetter() != time)
                        continue;
                    inTangent = key.InSlopeGetter();
                    outTangent = key.OutSlopeGetter();
                    break;
                }
            }
            if (smooth)
                inTangent = outTangent = (target.curve.Evaluate(time + 0.0001f) - target.curve.Evaluate(time - 0.0001f)) / 0.0002f;
            target.curve.AddKey(new Keyframe(time, value, inTangent, outTangent));
            target.animated = target.curve.length;
        }

        static void MakeStepped(AnimationCurve curve)
        {
            Keyframe[] keys = curve.KeysGetter();
            for (int i = 0; i < keys.Length; ++i)
            {
                keys[i].InSlopeSetter(float.PositiveInfinity);
                keys[i].OutSlopeSetter(float.NegativeInfinity);
            }
            curve.KeysSetter(keys);
        }

        // True when the curve is to be dropped: all its keys hold the property's default. A constant
        // curve of another value stays, no longer animated, sampled as its base value.
        public static bool IsDefaultConstant(SpriteAnimationCurve curve)
        {
            if (curve.property == SpriteAnimationCurve.KeyFrameProperty)
                return false;
            Keyframe[] keys = curve.curve.KeysGetter();
            if (keys.Length == 0)
                return true;
            curve.baseValue = keys[0].ValueGetter();
            foreach (Keyframe key in keys)
                if (key.ValueGetter() != curve.baseValue)
                    return false;
            if (curve.baseValue == DefaultValue(curve.property))
                return true;
            curve.animated = 0;
            return false;
        }

        // The key frame active at the time: the one curve 0 selects (null without curves or keys).
        SpriteAnimationKeyFrame ActiveKeyFrame(float time)
        {
            if (curves == null || curves.Length == 0 || keyFrames.Length == 0)
                return null;
            int ordinal = (int)curves[0].curve.Evaluate(time);
            return keyFrames[ordinal < 0 ? 0 : (ordinal >= keyFrames.Length ? keyFrames.Length - 1 : ordinal)];
        }

        public SpriteAnimationKeyFrame SampleAbsolute(float time, SpriteTransform target, float[] values)
        {
            SpriteAnimationKeyFrame active = ActiveKeyFrame(time);
            foreach (SpriteAnimationCurve curve in curves)
                values[curve.property] = curve.animated != 0 ? curve.curve.Evaluate(time) : curve.baseValue;
            TakeSprite(target, active);
            return active;
        }

        public SpriteAnimationKeyFrame SampleAdditive(float time, SpriteTransform target, float[] values, bool takeSprite)
        {
            SpriteAnimationKeyFrame active = ActiveKeyFrame(time);
            for (int i = 1; i < curves.Length; ++i)
            {
                SpriteAnimationCurve curve = curves[i];
                values[curve.property] = curve.animated != 0 ? curve.curve.Evaluate(time) - curve.baseValue : 0.0f;
            }
            if (takeSprite)
                TakeSprite(target, active);
            return active;
        }

        static void TakeSprite(SpriteTransform target, SpriteAnimationKeyFrame active)
        {
            if (target == null || target.hasSprite || active == null || active.sprite == null)
                return;
            target.sprite = active.sprite;
            target.hasSprite = true;
        }

        public SpriteAnimationComponent Clone()
        {
            var copy = new SpriteAnimationComponent(name)
            {
                parentIndex = parentIndex,
                index = index,
                childIndices = (int[])childIndices.Clone(),
                layer = layer,
                path = path,
                pathHash = pathHash,
                clip = clip,
                visible = visible,
                frameLength = frameLength,
                curves = curves,
            };
            copy.keyFrames = new SpriteAnimationKeyFrame[keyFrames.Length];
            for (int i = 0; i < keyFrames.Length; ++i)
                copy.keyFrames[i] = new SpriteAnimationKeyFrame(keyFrames[i]);
            return copy;
        }
    }
}
