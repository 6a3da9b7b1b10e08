// One state of a character's animation graph while it plays, created by its node definition and
// owned by a SpriteAnimPlayer. The base runtime does nothing and is not playable.
namespace GameScripts.Sprites
{
    public class AnimNodeRuntime
    {
        public AnimGraphNode definition;

        public AnimNodeRuntime(AnimGraphNode definition) { this.definition = definition; }

        public void SetDefinition(AnimGraphNode value) { definition = value; }

        public virtual void Play(string clipName) {}
        public virtual void Update(float freezeTime) {}
        public virtual void LoadClip() {}
        public virtual void Init(SpriteAnimPlayer player, int rowId) {}
        public virtual bool IsPlayable() { return false; }
    }
}
