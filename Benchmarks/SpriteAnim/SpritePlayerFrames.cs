// The frames the sprite animation benchmark times: 64 players of an eight-part figure, each
// blending a walk with an additive arm layer, advanced and applied each frame, against a plain loop
// that samples the walk's curves straight into the same slots (no layers, weights or hierarchy).
// Each frame reports the managed bytes it allocated.
using System;
using SpriteAnim;
using TarnuEngine;

namespace SpriteAnimBenchmarks
{
    // Fixture classes of the kit's assets and components, whose scripts the benchmark registers.
    public class BenchClip : SpriteAnimationClip {}
    public class BenchRenderer : SpriteRenderer {}
    public class BenchPlayer : SpriteAnimation {}

    public static class SpritePlayerFrames
    {
        const int Parts = 8;
        const float Step = 1.0f / 30.0f;

        static SpriteAnimation[] players;
        static SpriteAnimationClip walk;
        static readonly float[] values = new float[SpriteAnimationCurve.SampleCount];
        static float directTime;

        // Parts hang in a chain under the root, each keyed at frames 0 and 10 and 20.
        static SpriteAnimationClip Figure(string name, float swing)
        {
            var clip = ScriptableObject.CreateInstanceOfType<BenchClip>();
            clip.name = name;
            clip.wrapMode = AnimationLinearCurve.WrapLoop;
            clip.components = new SpriteAnimationComponent[Parts];
            clip.root.childIndices = new[] { 0 };
            for (int i = 0; i < Parts; ++i)
            {
                var part = new SpriteAnimationComponent("part" + i) { parentIndex = i - 1, index = i };
                part.childIndices = i + 1 < Parts ? new[] { i + 1 } : new int[0];
                part.keyFrames = new[]
                {
                    new SpriteAnimationKeyFrame { frame = 0, position = new Vector2(i, 0) },
                    new SpriteAnimationKeyFrame { frame = 10, position = new Vector2(i, 1), rotation = swing },
                    new SpriteAnimationKeyFrame { frame = 20, position = new Vector2(i, 0) },
                };
                clip.components[i] = part;
            }
            clip.Initialize(true);
            return clip;
        }

        public static void MakePlayers(int count)
        {
            walk = Figure("walk", 20.0f);
            SpriteAnimationClip arm = Figure("arm", 45.0f);
            players = new SpriteAnimation[count];
            for (int p = 0; p < count; ++p)
            {
                var holder = new GameObject("figure" + p);
                holder.AddComponentOfType<BenchRenderer>();
                SpriteAnimation player = holder.AddComponentOfType<BenchPlayer>();
                player.commitAfterApply = false;
                player.AddClip(walk);
                player.AddClip(arm);
                player.GetState("arm").Layer = 1;
                player.GetState("arm").blendMode = SpriteAnimation.AdditiveBlend;
                player.Play("walk");
                player.Play("arm");
                players[p] = player;
            }
        }

        public static long PlayerFrame()
        {
            long before = GC.GetTotalMemory(false);
            bool playing = Application.isPlaying;
            foreach (SpriteAnimation player in players)
            {
                player.Advance(Step);
                if (playing)
                    player.Apply();
            }
            return GC.GetTotalMemory(false) - before;
        }

        // The walk's curves sampled at the clip time into each slot, values written as they come.
        public static long DirectFrame()
        {
            long before = GC.GetTotalMemory(false);
            directTime = (directTime + Step) % walk.Length;
            foreach (SpriteAnimation player in players)
            {
                SpriteRenderer renderer = player.spriteRenderer;
                for (int i = 0; i < renderer.usedCount; ++i)
                {
                    SpriteTransform slot = renderer.transforms[i];
                    Array.Copy(SpriteAnimationCurve.NeutralValues, values, values.Length);
                    slot.component.SampleAbsolute(directTime, slot, values);
                    slot.position = new Vector2(values[1], values[2]);
                    slot.rotation = values[3];
                    slot.scale = new Vector2(values[4], values[5]);
                    slot.color = new Color(values[6], values[7], values[8], values[9]);
                }
            }
            return GC.GetTotalMemory(false) - before;
        }

        // Every player's slots: the root and the eight parts.
        public static int SlotCount()
        {
            int slots = 0;
            foreach (SpriteAnimation player in players)
                slots += player.spriteRenderer.usedCount;
            return slots;
        }
    }
}
