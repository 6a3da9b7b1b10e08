// What the shared scenes keep in the hub: the route the player roster follows across scene changes,
// the display limit of listed players, the local spawn point, the guide flags, the story moment, the
// deferred scene entry, the skip-notice flag and the scene-transfer state, the local pet state and
// the message slot; and the listed-player lookup.
using socket_struct;
using TarnuEngine;

namespace GameScripts.GameState
{
    // The local player's pet state: the pet id and its second value.
    public class LocalPetState
    {
        public int petId;
        public int value;
    }

    public partial class GameEventHub
    {
        public const int NoRoute = -1;
        public const int StoryBeforeBattle = 1;
        public const int StoryAfterBattle = 2;
        public const int TransferRunning = -1;

        // The pending route of the roster: the destination scene, the table actor to reach there and
        // the scene link to walk to in the current scene.
        public static int pendingDestinationScene = NoRoute;
        public static int pendingTableActorId = NoRoute;
        public static int pendingSceneLinkId = NoRoute;
        public static Vector3 localSpawnPosition;
        public static bool guideFlagA;
        public static bool guideFlagB;

        public bool skipNotice;
        public int sceneTransferState;
        public int storyMoment = StoryBeforeBattle;
        public string pendingSceneName;
        public int pendingSceneNumber;
        LocalPetState localPetStateMade;
        public LocalPetState localPetState { get { return Made(ref localPetStateMade); } set { localPetStateMade = value; } }
        HubMessageSlot messageSlotMade;
        public HubMessageSlot messageSlot { get { return Made(ref messageSlotMade); } }

        // The first listed player with the id, or null.
        public static SocketStruct093 FindListedPlayer(long id)
        {
            foreach (SocketStruct093 player in Singleton<GameEventHub>.instance.sceneMembers)
                if (player != null && player.Field1 == id)
                    return player;
            return null;
        }

        public static void ClearPendingRoute()
        {
            pendingDestinationScene = NoRoute;
            pendingTableActorId = NoRoute;
            pendingSceneLinkId = NoRoute;
        }
    }
}
