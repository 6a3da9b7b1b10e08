// The quest requests: each forwards its arguments to the request sender of its message and changes
// nothing here.
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.GameData.Quests
{
    public partial class QuestManager
    {
        public void RequestQuestList() { MsgSender.Send10702(); }
        public void RequestListedQuests() { MsgSender.Send10712(); }
        public void RequestQuestTalk(int a, int b) { MsgSender.Send10701(a, b); }
        public void RequestAccept(int id) { MsgSender.Send10704(id); }
        public void RequestSubmit(int id) { MsgSender.Send10705(id); }
        public void RequestListedAccept(int id) { MsgSender.Send10711(id); }
        public void RequestListedSubmit(int id, int ignored) { MsgSender.Send10708(id); }
        public void RequestListedDrop(int id, int ignored) { MsgSender.Send10709(id); }
        public void RequestListedRefresh(int id, int ignored) { MsgSender.Send10710(id); }

        public void LogAndQuit(string text)
        {
            Debug.LogMessage(text);
            Application.Quit();
        }
    }
}
