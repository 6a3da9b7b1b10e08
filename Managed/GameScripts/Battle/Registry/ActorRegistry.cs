// The central script of the battle scene: published as current from Awake to OnDestroy (the
// battle event handlers drop events while it is null), its hub subscriptions while enabled, and
// the release of the scene's objects before the scene is left.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry : MonoBehaviour
    {
        public const string InterruptText = "The battle was interrupted.";

        public static ActorRegistry current;

        // Set while actors wait for their clean-up pass; releasedPasses counts the passes run.
        public bool releasePending;
        public int releasedPasses;
        // Set while OnHubPrompt is subscribed (Start subscribes it for a signed-in player).
        bool promptSubscribed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Awake() { current = this; }

        void OnEnable() { Hub.RosterCleared += OnInterrupt; }

        // The prompt handler goes too, so the long-lived hub holds nothing of a finished battle.
        void OnDisable()
        {
            Hub.RosterCleared -= OnInterrupt;
            if (!promptSubscribed)
                return;
            Hub.RosterCleared -= OnHubPrompt;
            promptSubscribed = false;
        }

        // The engine's time scale goes back to normal, the effect display the registry made goes and
        // the hub forgets the battle's host and resume flags. A registry that a newer one replaced
        // leaves current to that one.
        void OnDestroy()
        {
            Time.timeScale = 1f;
            StopAllCoroutines();
            effectDisplaySlot.Release();
            Hub.battleInfo.roomHost = false;
            Hub.resumeFlag = false;
            if (current == this)
                current = null;
        }

        public void OnInterrupt()
        {
            GameEventHub.RaiseBattleMessage(0, InterruptText);
            StopForSceneChange();
        }

        public void OnHubPrompt() { state.promptState = 4; }

        void SubscribeHubPrompt()
        {
            if (promptSubscribed)
                return;
            Hub.RosterCleared += OnHubPrompt;
            promptSubscribed = true;
        }

        public void ReleaseSceneObjects()
        {
            if (!releasePending)
                return;
            releasePending = false;
            releasedPasses++;
        }
    }
}
