// The town level's link to the shared scene it is: it makes its scene number the hub's current
// scene, the signed-in role the local player and its entry point the local player's spawn point
// before the roster builds the scene, tells the
// server that the role is here (10201) unless the server's answer for this scene is already in, and
// brings the scene's members to the roster: the list of the answer, each arrival (10202) and each
// departure (10405).
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Town
{
    public class TownPresence : MonoBehaviour
    {
        public int sceneNumber = 3;
        public Vector3 entryPoint = new Vector3(512f, 60f, 0f);

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Awake()
        {
            GameEventHub hub = Hub;
            hub.SetCurrentScene(sceneNumber);
            GameEventHub.localSpawnPosition = entryPoint;
            SocketStruct102 self = hub.Player;
            if (self != null)
                hub.localPlayerInfo = new LocalPlayerInfo(self.Field1, self.Field3, self.Field2 ?? "", self.Field5);
            hub.Signal093 += OnMembersChanged;
            hub.Signal100 += OnMembersChanged;
            hub.Signal094 += OnMemberLeft;
        }

        void Start()
        {
            if (GameEventHub.sceneEntryValue != sceneNumber)
                MsgSender.Send10201(sceneNumber);
        }

        void OnDestroy()
        {
            GameEventHub hub = Hub;
            hub.Signal093 -= OnMembersChanged;
            hub.Signal100 -= OnMembersChanged;
            hub.Signal094 -= OnMemberLeft;
        }

        public void OnMembersChanged()
        {
            if (PlayerRoster.current != null && PlayerRoster.current.IsReady())
                PlayerRoster.current.RefreshPlayers();
        }

        public void OnMemberLeft(long id)
        {
            if (PlayerRoster.current != null)
                PlayerRoster.current.OnPlayerLeft(id);
            Hub.sceneMembers.RemoveAll(member => member != null && member.Field1 == id);
        }
    }
}
