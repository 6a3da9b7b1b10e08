// A server notice put up by the enhance page: its number and text. While it is up the hub's
// one-shot flag keeps further notices away; the flag clears when the notice goes, so the next one
// can show.
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class ServerNotice : MonoBehaviour
    {
        public int number;
        public UITextWidget textLabel;

        public void Show(int value, string text)
        {
            number = value;
            WidgetSetters.TextOrKeep(textLabel, text);
        }

        public void Close() { Object.DestroyNoDelay(GameObjectGetter()); }

        void OnDestroy() { Singleton<GameEventHub>.instance.oneShotNotice.shown = false; }
    }
}
