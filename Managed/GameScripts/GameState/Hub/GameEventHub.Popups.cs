// The hub's deferred popup, which the main interface relay steps every frame.
using GameScripts.GameData.Popups;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        DeferredPopup deferredPopupMade;
        public DeferredPopup deferredPopup { get { return Made(ref deferredPopupMade); } }
    }
}
