// The animation clip asset, as states and components hand it to scripts.
namespace TarnuEngine
{
    public sealed class AnimationClip : Object
    {
        AnimationClip() {}
    }
}
