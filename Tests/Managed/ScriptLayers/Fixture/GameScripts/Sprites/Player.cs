// Breaks the sprite players' rule once: the battle's model by name. A member named as a screen's
// type ("Panel") and text naming one are no faults.
namespace GameScripts.Sprites
{
    public class Player
    {
        public const string Panel = "Panel";

        public GameScripts.Battle.Actor target;
    }
}
