// The dungeon room's way into its battle: the leader's start request marks the entry as starting;
// the server's start sets up the battle scene for a room battle (battle type 1) of the dungeon's
// stage with the room's members, the leader hosting the monsters, and enters the battle scene.
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.GameData
{
    public class PveBattleEntry
    {
        public const int BattleScene = 5;
        public const int RoomBattleType = 1;

        public bool starting;
        public int roomId;
        public int dungeonId;

        public void Start(int room, int dungeon, List<SocketStruct093> members, bool host)
        {
            starting = true;
            roomId = room;
            dungeonId = dungeon;
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.battleInfo.battleType = RoomBattleType;
            hub.battleInfo.stageId = dungeon;
            hub.battleInfo.roomId = room;
            hub.battleInfo.roomHost = host;
            hub.battleMembers = members ?? new List<SocketStruct093>();
            hub.EnterScene(SceneChoice.BattleSceneName, BattleScene);
        }
    }
}
