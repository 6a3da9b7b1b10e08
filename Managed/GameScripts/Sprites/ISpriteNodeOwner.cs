// What a sprite clip node's runtime needs of the object that plays it: the game's SpriteAnimPlayer,
// or the graph itself through its older player interface.
using System;
using SpriteAnim;

namespace GameScripts.Sprites
{
    public interface ISpriteNodeOwner : IEffectHost
    {
        bool ColorLocked { get; }
        // Invoked once by the next node that starts, then cleared.
        Action OnStarted { get; set; }
        // Invoked once by the current node when its time has run out, then cleared.
        Action OnFinished { get; set; }
        // Null when no set swap was asked for.
        SpriteSetSwap SetSwap { get; }
        // The number of node definitions of the graph played.
        int NodeCount { get; }

        EffectSpriteSlot SpawnEffect(SpriteAnimationClip clip, int materialMode, float duration, int depthOffset, string nodeName, float offsetX, float offsetY);
        void EndEffect(EffectSpriteSlot slot);

        // Makes the link's target current and returns its runtime (null when it has none); may move
        // the link on to the one whose fade the new node takes.
        SpriteClipNodeRuntime Enter(ref AnimGraphLink link);
    }
}
