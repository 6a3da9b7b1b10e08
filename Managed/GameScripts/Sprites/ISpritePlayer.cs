// What the two sprite players (SpriteAnimPlayer, and the graph through its older player interface)
// offer the operations they share (SpritePlayerShared): their effect pool and their set swap.
namespace GameScripts.Sprites
{
    public interface ISpritePlayer : ISpriteNodeOwner
    {
        EffectSpritePool EffectPool { get; }
        // The player's set swap, made when it has none yet.
        SpriteSetSwap EnsureSetSwap();
    }
}
