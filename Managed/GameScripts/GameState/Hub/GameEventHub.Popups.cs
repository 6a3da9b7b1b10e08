// The hub's deferred popup, which the main interface relay steps every frame.
using GameScripts.GameData.Popups;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public readonly DeferredPopup deferredPopup = new DeferredPopup();
    }
}
