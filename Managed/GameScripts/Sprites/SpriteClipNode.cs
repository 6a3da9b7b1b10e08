// The node definition of a sprite clip state: its tint (stored as four floats) and tint mode, the
// repeat and fractional-frame flags, the minimum duration and the delay of the finish callback.
// Its older playing interface, used by the graph's own player interface, runs the same runtime code
// on a runtime of its own whose owner is the graph.
using System;
using TarnuEngine;

namespace GameScripts.Sprites
{
    [Serializable]
    public sealed class SpriteClipNode : AnimGraphNode
    {
        public float tintGreen, tintAlpha, tintBlue, tintRed;
        public bool repeat;
        public int tintMode;
        public float finishDelay;
        public float minDuration;
        public bool fractionalFrames = true;
        [NonSerialized] public Color tint = Color.White;
        [NonSerialized] SpriteClipNodeRuntime played;

        public SpriteClipNode() {}

        public override bool IsPlayable() { return true; }

        public override AnimNodeRuntime CreateRuntime() { return new SpriteClipNodeRuntime(this); }

        public override void BeforeSave()
        {
            base.BeforeSave();
            tintRed = tint.r;
            tintGreen = tint.g;
            tintBlue = tint.b;
            tintAlpha = tint.a;
        }

        public override void AfterLoad()
        {
            base.AfterLoad();
            tint = new Color(tintRed, tintGreen, tintBlue, tintAlpha);
        }

        // The runtime of the older interface (created on first use).
        public SpriteClipNodeRuntime Played
        {
            get
            {
                if (played == null)
                    played = new SpriteClipNodeRuntime(this);
                return played;
            }
        }

        // The older interface reads the first effect column three times.
        public override void Init(AnimGraph owner, int rowId)
        {
            string first = AnimGraphConstants.EffectColumnSuffixes[0];
            Played.Bind(owner, rowId, new[] { first, first, first });
        }

        public override void Update() { Played.Update(Played.freezeTime); }
        public override void Play(string clipName) { Played.Play(clipName); }
        public override void LoadClip() { Played.LoadClip(); }

        public void AddEffectDefs(int rowId, string suffix, int depthOffset) { Played.AddEffectDefs(rowId, suffix, depthOffset); }
        public bool HasLink(string name) { return Played.HasLink(name, false); }
        public void FollowLink(string name, bool force, Action onStarted) { Played.FollowLink(name, force, onStarted); }
        public void Freeze(float seconds) { Played.Freeze(seconds); }
        public void Unfreeze() { Played.Unfreeze(); }
        public float GetStateDuration() { return Played.stateDuration; }
        public int GetTintMode() { return tintMode; }
    }
}
