// The button that asks the server to light the next node of the page in view (162); a node above
// the player's level shows text 8001 with its level instead.
using GameScripts.GameData.Items;
using GameScripts.GameData.ProgressMap;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.ProgressMap
{
    public class MapAdvanceButton : MonoBehaviour
    {
        public const int LevelText = 8001;

        public ProgressMapPanel panel;

        public void OnClick()
        {
            if (panel == null || panel.pageView == null)
                return;
            int page = panel.pageView.Current + 1;
            ProgressMapBook book = Singleton<GameEventHub>.instance.progressMapBook;
            int next = book.GetNextNodeId(page);
            MapNodeRecord record = next != ProgressMapBook.NoNode ? book.FindNode(next) : null;
            if (record == null)
                return;
            if (record.GetRequiredLevel() > ItemPlayer.Level)
                GameEventHub.RaiseTextMessage(LevelText, new object[] { record.GetRequiredLevel() });
            else
                MsgSender.Send162(page);
        }
    }
}
