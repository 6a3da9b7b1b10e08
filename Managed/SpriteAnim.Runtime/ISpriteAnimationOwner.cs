// What a state asks of the player that owns it: attaching and detaching it as it is enabled and
// disabled, following its renames, and finding and stopping states by name.
namespace SpriteAnim
{
    public interface ISpriteAnimationOwner
    {
        void AttachState(SpriteAnimationState state);
        void DetachState(SpriteAnimationState state);
        void RenameState(SpriteAnimationState state, string oldName, string newName);
        SpriteAnimationState FindState(string name);
        void StopState(SpriteAnimationState state);
    }
}
