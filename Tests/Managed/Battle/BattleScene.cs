// The fixture battle scene that the battle tests start from: the hub's battle and local player as
// the test gives them, the server clock at a time the test sets, the engine's Random seeded, the
// battle view, and the registry object of the sample data (or a test registry in its place), which
// loads the fixture map of the fixture stage. Everything made and every hub value set is undone
// afterwards.
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    public sealed class BattleScene : IDisposable
    {
        public const string RegistryPrefab = "battle/fixture registry";
        public const int FixtureStage = 1;
        public const int BareStage = 2;

        sealed class HeldClock : IDeviceClock
        {
            public long UtcTicks { get { return 0; } }
            public long LocalTicks { get { return 0; } }
            public float DeltaTime { get { return 0f; } }
        }

        public readonly ActorStage stage = new ActorStage(false);
        public ActorRegistry registry;
        readonly ServerClock clockBefore;
        readonly int modeBefore;
        readonly BattleInfo battleBefore;
        readonly LocalPlayerInfo playerBefore;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // A null player starts the scene stand-alone.
        public BattleScene(int battleType, int stageId, LocalPlayerInfo player, bool roomHost = false, int seed = 7)
        {
            // As the game has done before any battle: resources from the player's own data, tables loaded.
            modeBefore = Singleton<ResourceModeConfig>.instance.resourceMode;
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Hub.Initialise();
            clockBefore = Hub.serverClock;
            battleBefore = Hub.battleInfo;
            playerBefore = Hub.localPlayerInfo;
            Hub.serverClock = new ServerClock(new HeldClock(), ticks => {});
            Hub.battleInfo = new BattleInfo { battleType = battleType, stageId = stageId, roomId = 77, roomHost = roomHost };
            Hub.localPlayerInfo = player;
            TarnuEngine.Random.seed = seed;
            SetServerTimeMs(0);
        }

        public static LocalPlayerInfo Player(int classValue) { return new LocalPlayerInfo(5000, 12, "Fixture", classValue); }

        public void SetServerTimeMs(long ms) { Hub.serverClock.GetClock().serverTicksAtSync = ClockSync.Epoch.Ticks + ms * ClockSync.TicksPerMs; }

        // The sample registry object; Awake has run, Start runs with the next frame.
        public ActorRegistry Open()
        {
            registry = ((GameObject)Object.Clone(Resources.LoadByPath(RegistryPrefab))).GetComponent<ActorRegistry>();
            registry.GameObjectGetter().name = ActorComponent.RegistryObjectName;
            KeepArcherPlain();
            return registry;
        }

        // A test registry on an object of the registry's name.
        public T Open<T>() where T : ActorRegistry
        {
            var made = new GameObject(ActorComponent.RegistryObjectName).AddComponentOfType<T>();
            registry = made;
            KeepArcherPlain();
            return made;
        }

        // The fixture stages' archer is a part-less fighter (the monk's plain figure), as the tests
        // give it the parts they test; the sample's own archer is a hero with the combat parts.
        void KeepArcherPlain()
        {
            if (registry.scene.resourceCache == null)
                registry.scene.resourceCache = new Dictionary<string, Object>();
            registry.scene.resourceCache[ActorRegistry.ActorPrefabPrefix + "archer"] =
                Resources.Load(ActorRegistry.ActorPrefabPrefix + "monk", typeof(GameObject));
        }

        public void Frames(int count) { stage.Frames(count); }

        public void Close()
        {
            if (registry == null)
                return;
            if (registry.scene.mapObject != null)
                Object.DestroyImmediateDefault(registry.scene.mapObject);
            Object.DestroyImmediateDefault(registry.GameObjectGetter());
            registry = null;
        }

        public void Dispose()
        {
            Close();
            stage.Dispose();
            Hub.serverClock = clockBefore;
            Hub.battleInfo = battleBefore;
            Hub.localPlayerInfo = playerBefore;
            Singleton<ResourceModeConfig>.instance.resourceMode = modeBefore;
        }
    }
}
