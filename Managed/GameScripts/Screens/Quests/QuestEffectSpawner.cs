// Plays the quest milestone effects on the player's character: one when a quest is accepted, the
// other when one is closed. The effect object is made from its prefab once and reused.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestEffectSpawner : MonoBehaviour
    {
        public const string PrefabPath = "effects/quest effect";
        public static readonly Vector3 SpawnPosition = new Vector3(0, -50, -10);

        public GameObject effectObject;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { SetUp(); }
        void OnDestroy() { TearDown(); }
        void Update() {}

        // QuestAccepted and QuestClosed are the hub's events 114 and 115 (after 10701 and 10702).
        public void SetUp()
        {
            Hub.Signal114 += PlayOnPlayerB;
            Hub.Signal115 += PlayOnPlayerA;
        }

        public void TearDown()
        {
            Hub.Signal114 -= PlayOnPlayerB;
            Hub.Signal115 -= PlayOnPlayerA;
        }

        public void PlayWorldA(int unused) { Play(e => e.PlayWorldA()); }
        public void PlayWorldB(int unused) { Play(e => e.PlayWorldB()); }
        public void PlayOnPlayerA(int unused) { Play(e => e.PlayOnPlayerA()); }
        public void PlayOnPlayerB(int unused) { Play(e => e.PlayOnPlayerB()); }

        void Play(System.Action<QuestEffectPlayer> play)
        {
            QuestEffectPlayer effect = EnsureEffect();
            if (effect != null)
                play(effect);
        }

        public QuestEffectPlayer EnsureEffect()
        {
            if (effectObject == null)
            {
                var prefab = Resources.LoadByPath(PrefabPath) as GameObject;
                if (prefab == null)
                    return null;
                effectObject = TarnuEngine.Object.CloneAt(prefab, SpawnPosition, Quaternion.IdentityGetter()) as GameObject;
                if (effectObject == null)
                    return null;
            }
            effectObject.SetActive(true);
            var effect = effectObject.GetComponent<QuestEffectPlayer>();
            if (effect != null)
                effect.TransformGetter().parent = TransformGetter();
            return effect;
        }
    }
}
