// The scene or battle the player enters next: its scene number and mode, and the rewards, reward
// value and factor of the last stage result.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public class SceneChoice
    {
        public const string BattleSceneName = "Battle";
        public const int BattleScene = 3;

        public int nextScene;
        public int mode;
        public List<StructReward> rewards;
        public float rewardFactor;
        public int rewardValue;

        // Back to the battle scene out of any mode.
        public void ResetAndReturn()
        {
            mode = 0;
            Singleton<GameEventHub>.instance.EnterScene(BattleSceneName, BattleScene);
        }
    }
}
