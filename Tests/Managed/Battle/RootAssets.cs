// The game's root script with its asset manager for the test's time, its start never run (no
// frame passes while it lives): sprite sets and the figures' clips load from the built-in
// resources through it. An actor's skin set up inside it keeps its clips afterwards.
using System;
using GameScripts;
using GameScripts.Assets;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.Net;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    public sealed class RootAssets : IDisposable
    {
        readonly GlobalController root;
        readonly int modeBefore;

        public RootAssets()
        {
            root = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            modeBefore = Singleton<ResourceModeConfig>.instance.bundleMode;
            Singleton<ResourceModeConfig>.instance.bundleMode = AssetBundleManager.ResourceModeSwitch;
        }

        public void Dispose()
        {
            Object.DestroyImmediateDefault(root.GameObjectGetter());
            GlobalController.Instance = null;
            Singleton<ResourceModeConfig>.instance.bundleMode = modeBefore;
        }

        // The sample warrior's clips on the actor, through the drawn figures' graph.
        public static void DressAsWarrior(ActorBehaviour actor)
        {
            using (new RootAssets())
                actor.SetupSkin("warrior_clips", 101, "", "", "", "", null, false, null);
        }
    }
}
