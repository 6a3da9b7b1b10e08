// A visit to the visit scene: Start switches the game to scene 5, the server's end of the visit
// (Stop) back to scene 3. The other values belong to the interface scripts.
using GameScripts.GameState;

namespace GameScripts.GameData
{
    public class SceneVisitState
    {
        public const string VisitSceneName = "VisitScene";
        public const int VisitScene = 5;
        public const int ReturnScene = 3;

        // The fields stateObject, stateB, ratio, stateC, running, stateD, visitKey and visitId, as
        // auto-properties.
        public object StateObject { get; set; }
        public int StateB { get; set; } = 1;
        public float Ratio { get; set; }
        public int StateC { get; set; }
        public int Running { get; set; }
        public int StateD { get; set; }
        public int VisitKey { get; set; }
        public int VisitId { get; set; }

        public void Start(int first, int second)
        {
            Running = 1;
            VisitKey = second;
            VisitId = first;
            Singleton<GameEventHub>.instance.EnterScene(VisitSceneName, VisitScene);
        }

        // Also without a running visit: the server ends it.
        public void Stop()
        {
            Running = 0;
            Singleton<GameEventHub>.instance.EnterScene(VisitSceneName, ReturnScene);
        }
    }
}
