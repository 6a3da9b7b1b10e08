// The set-up every animation graph test shares: the game's root script with its asset manager in
// resource mode, the sample's actor animation and effect tables (or tables of the test), a stepped
// frame time, the log captured, and every object made destroyed afterwards.
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.Net;
using GameScripts.Sprites;
using GameScripts.Tables;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace AnimGraphTests
{
    public sealed class GraphScene : IDisposable
    {
        readonly List<Object> made = new List<Object>();
        readonly List<SpriteAnimPlayer> players = new List<SpriteAnimPlayer>();
        public readonly List<string> log = new List<string>();
        public readonly GlobalController root;
        // The frame time the players and nodes read (the installed clock), set by Step.
        public float DeltaTime { get { return SpriteAnimClock.SmoothDeltaTime; } set { SpriteAnimClock.Install(value); } }

        public GraphScene()
        {
            foreach (string script in new[] { "scripts/sprite", "scripts/clip", "scripts/template", "scripts/set", "scripts/materials", "scripts/graph" })
                Assert.IsNotNull(Resources.LoadByPath(script), "the script " + script + " is in the test data");
            Application.SetLogHandler((message, trace, type) => log.Add(message));
            // The root script reads the settings when it wakes: the resource mode is set after it.
            root = Keep(new GameObject(GlobalController.ObjectName)).AddComponentOfType<GlobalController>();
            Singleton<ResourceModeConfig>.instance.bundleMode = AssetBundleManager.ResourceModeSwitch;
            Assert.AreSame(root.assetManager, AssetBundleManager.Instance, "the root script holds the asset manager");
            UseTables(LoadTable("tables/table012"), LoadTable("tables/table021"));
            DeltaTime = 0.0f;
        }

        static ExlTable LoadTable(string path)
        {
            var asset = Resources.LoadByPath(path) as ExlTableAsset;
            Assert.IsNotNull(asset, path);
            return asset.LoadTable();
        }

        // The actor animation and effect tables the nodes read (the effect table's columns resolved).
        public static void UseTables(ExlTable actorAnimation, ExlTable effects)
        {
            Singleton<ExlTableSet>.instance.configTable012 = actorAnimation;
            Singleton<ExlTableSet>.instance.configTable021 = effects;
            ExlColumnIndexes.Resolve(21);
        }

        public T Keep<T>(T made) where T : Object
        {
            this.made.Add(made);
            return made;
        }

        public int Logged(string part) { return log.FindAll(m => m.Contains(part)).Count; }

        // A figure object: sprite renderer (drawn by its own mesh builder with the figure's template)
        // and sprite animation.
        public SpriteAnimation Figure(string name)
        {
            GameObject holder = Keep(new GameObject(name));
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            renderer.template = (SpriteMaterialTemplate)Resources.LoadByPath("figure/template");
            holder.AddComponent("MeshFilter");
            holder.AddComponent("MeshRenderer");
            holder.AddComponentOfType<SpriteRendererMeshBuilder>();
            var animation = holder.AddComponentOfType<SpriteAnimation>();
            animation.playAutomatically = false;
            return animation;
        }

        // A player of the graph on a new figure, initialised with the row.
        public SpriteAnimPlayer Player(AnimGraph graph, int rowId)
        {
            var player = new SpriteAnimPlayer(graph) { animation = Figure("figure") };
            players.Add(player);
            player.Init(rowId, false, null);
            return player;
        }

        // Frames of the given time each: the player's update, then the kit's advance.
        public void Step(SpriteAnimPlayer player, float seconds, int frames = 1)
        {
            for (int i = 0; i < frames; i++)
            {
                DeltaTime = seconds;
                player.Update();
                player.animation.Advance(seconds);
            }
        }

        public void Dispose()
        {
            SpriteAnimClock.Uninstall();
            Application.SetLogHandler(null);
            UseTables(null, null);
            SpriteAnimPlayer.effectMaterials = null;
            foreach (SpriteAnimPlayer player in players)
                player.DestroyEffects();
            for (int i = made.Count - 1; i >= 0; --i)
                if (made[i] != null)
                    Object.DestroyImmediateDefault(made[i]);
        }
    }
}
