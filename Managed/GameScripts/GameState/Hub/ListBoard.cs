// The hub's board of one list (message 11014): it keeps the list and tells the scene objects that
// show it, each subscribed to Refreshed, to show it anew.
using System;
using System.Collections;

namespace GameScripts.GameState
{
    public class ListBoard
    {
        public IList list;
        public event Action<IList> Refreshed;

        public void SetList(IList value)
        {
            list = value;
            Action<IList> refreshed = Refreshed;
            if (refreshed != null)
                refreshed(value);
        }
    }

    public partial class GameEventHub
    {
        ListBoard listBoardMade;
        public ListBoard listBoard { get { return Made(ref listBoardMade); } }
    }
}
