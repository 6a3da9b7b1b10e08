// The detail popup of a touched ranking row: it asks the server for that player's information.
using TarnuEngine;

namespace GameScripts.Screens.Ranking
{
    public class RankingDetailPopup : MonoBehaviour
    {
        public GameObject board;
        public long playerId = -1;
        public string playerName = "";

        public void Show(GameObject fromBoard, long id, string name)
        {
            board = fromBoard;
            playerId = id;
            playerName = name;
            RankingRow.RequestPlayerInfo(id);
        }
    }
}
