// The hub's link for one test: Open gives the hub a new, uninitialised client in the sign-in scene
// with no tables loaded (as the game starts), Close shuts the link down. An earlier case's status
// listeners, muted link, loaded tables and scene are then not seen by the next one.
using GameScripts.GameState;
using GameScripts.Net;
using GameStateTests;

namespace GameStateEngineTests
{
    static class HubLink
    {
        public static void Open()
        {
            GameEventHub hub = HubScope.Hub;
            hub.Shutdown();
            hub.netClient = new NetClient();
            hub.initialised = false;
            hub.currentScene = 0;
            GameEventHub.connectionLostShown = false;
            TableFixtures.UnloadTableSet();
        }

        public static void Close() { HubScope.Hub.Shutdown(); }
    }
}
