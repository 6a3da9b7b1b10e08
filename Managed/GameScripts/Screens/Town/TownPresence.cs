// The town level's link to the shared scene it is: it makes its scene number the hub's current
// scene, the signed-in role the local player and its entry point the local player's spawn point
// before the roster builds the scene, tells the
// server that the role is here (10201) unless the server's answer for this scene is already in, and
// brings the scene's members to the roster: those the hub holds once the roster is ready (the
// answer may come before the town is loaded), the list of a later answer, each arrival (10202) and
// each departure (10405). A member the server has no place for yet, or whose place is where one of
// the town's people stands (it walked to talk there), is shown at the free place nearest the entry,
// apart from the town's people, the local player and the members already shown.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Town
{
    public class TownPresence : MonoBehaviour
    {
        public int sceneNumber = 3;
        public Vector3 entryPoint = new Vector3(512f, 60f, 0f);
        public Transform people;
        public MapBounds walkArea;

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
            hub.RosterReady += OnMembersChanged;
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
            hub.RosterReady -= OnMembersChanged;
            hub.Signal094 -= OnMemberLeft;
        }

        public void OnMembersChanged()
        {
            List<float> people = PeopleX();
            List<float> taken = new List<float>(people);
            GameObject local = PlayerRoster.LocalPlayerObject;
            taken.Add(local != null ? local.transform.PositionGetter().x : GameEventHub.localSpawnPosition.x);
            var unplaced = new List<SocketStruct093>();
            foreach (SocketStruct093 member in Hub.sceneMembers)
            {
                if (member == null)
                    continue;
                Vector3 at = ListedPlayerFields.Position(member);
                if (at == Vector3.Zero || !ArrivalPlace.IsClear(at.x, people))
                    unplaced.Add(member);
                else
                    taken.Add(at.x);
            }
            float left = walkArea != null ? walkArea.left : entryPoint.x;
            float right = walkArea != null ? walkArea.right : entryPoint.x;
            foreach (SocketStruct093 member in unplaced)
            {
                float x = ArrivalPlace.FreeX(entryPoint.x, left, right, taken);
                taken.Add(x);
                member.Field12 = new SocketStruct087 { Field1 = entryPoint.z, Field2 = entryPoint.y, Field3 = x };
            }
            if (PlayerRoster.current != null && PlayerRoster.current.IsReady())
                PlayerRoster.current.RefreshPlayers();
        }

        // Where the town's people stand along the ground.
        List<float> PeopleX()
        {
            var found = new List<float>();
            if (people == null)
                return found;
            for (int i = 0; i < people.childCount; ++i)
                found.Add(people.GetChild(i).PositionGetter().x);
            return found;
        }

        public void OnMemberLeft(long id)
        {
            if (PlayerRoster.current != null)
                PlayerRoster.current.OnPlayerLeft(id);
            Hub.sceneMembers.RemoveAll(member => member != null && member.Field1 == id);
        }
    }
}
