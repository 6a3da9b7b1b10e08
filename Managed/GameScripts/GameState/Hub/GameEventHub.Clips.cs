// Whether the hub resolves clips by name from its clip table (audioClipCache); the sound
// preloader fills the table and clears the flag when it is switched off.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static bool usePreloadedClips;
    }
}
