// The set-up the actor tests share: the battle map (bounds 0..1000 by 100..500 unless a test sets
// others, a depth band of 500), the view, and actors with a sprite renderer, a sprite animation and
// an audio source on that map, stepped by the engine's frames of a fixed time; the log captured and
// every object made destroyed afterwards.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using GameScripts.Battle;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;
using DepthBandGuide = GameScripts.SceneKit.DepthBandGuide;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    public sealed class ActorStage : IDisposable
    {
        [DllImport("__Internal")] static extern double TarnuTestHost_AdvanceRealtime(double seconds);
        [DllImport("__Internal")] static extern int TarnuTestHost_RunFrame();

        // Exact in binary, so positions add up without rounding.
        public const float FrameTime = 0.125f;

        readonly List<Object> made = new List<Object>();
        public readonly List<string> log = new List<string>();
        public readonly MapBounds map;
        public readonly DepthBandGuide depth;
        public readonly ViewBounds view;
        public readonly ViewShake shake;

        public ActorStage(bool withMap = true)
        {
            Application.SetLogHandler((message, trace, type) => log.Add(message));
            SpriteAnimClock.Install(FrameTime);
            if (withMap)
            {
                GameObject mapObject = Keep(new GameObject(ActorBehaviour.MapObjectName));
                map = mapObject.AddComponentOfType<MapBounds>();
                map.top = 500;
                map.bottom = 100;
                map.left = 0;
                map.right = 1000;
                depth = mapObject.AddComponentOfType<DepthBandGuide>();
                depth.bandHeight = 500;
            }
            GameObject viewObject = Keep(new GameObject(ActorBehaviour.ViewObjectName));
            view = viewObject.AddComponentOfType<ViewBounds>();
            shake = viewObject.AddComponentOfType<ViewShake>();
            // The clock's first frame has no time and its second a nominal one; from the third on
            // every frame is FrameTime.
            Frames(2);
        }

        public T Keep<T>(T made) where T : Object
        {
            this.made.Add(made);
            return made;
        }

        // An actor at the point, started (its first frame has run), its sprite width as given;
        // beforeStart runs on it before that frame.
        public ActorBehaviour Actor(float x, float y, float spriteWidth = 0f, Action<ActorBehaviour> beforeStart = null)
        {
            GameObject holder = Keep(new GameObject("actor"));
            holder.transform.PositionSetter(new Vector3(x, y, 0f));
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            holder.AddComponentOfType<SpriteAnimation>().playAutomatically = false;
            holder.AddComponent("AudioSource");
            renderer.minU = -spriteWidth / 2f;
            renderer.maxU = spriteWidth / 2f;
            var actor = holder.AddComponentOfType<ActorBehaviour>();
            if (beforeStart != null)
                beforeStart(actor);
            Frames(1);
            return actor;
        }

        // A player for the actor over a graph of clip-less states, one per name, each reached from
        // every other by its name's event at once; it stands in the first. A state's clip is its name.
        public static SpriteAnimPlayer Player(ActorBehaviour actor, params string[] clips)
        {
            var graph = new AnimGraph();
            foreach (string clip in clips)
                graph.nodes.Add(new SpriteClipNode { keyColumn = clip });
            foreach (AnimGraphNode from in graph.nodes)
                foreach (AnimGraphNode to in graph.nodes)
                    if (from != to)
                        from.AddLink(to.keyColumn, to);
            graph.BeforeSave();
            var player = new SpriteAnimPlayer(graph) { animation = actor.GetComponent<SpriteAnimation>() };
            for (int i = 0; i < clips.Length; i++)
            {
                var node = (SpriteClipNodeRuntime)player.nodes[i];
                node.owner = player;
                node.defaultClipName = clips[i];
            }
            player.currentNode = (SpriteClipNodeRuntime)player.nodes[0];
            player.currentNode.clipName = clips[0];
            actor.animPlayer = player;
            return player;
        }

        public static Vector3 At(ActorBehaviour actor) { return actor.TransformGetter().PositionGetter(); }

        // Engine frames of FrameTime each.
        public void Frames(int count)
        {
            for (int i = 0; i < count; i++)
            {
                TarnuTestHost_AdvanceRealtime(FrameTime);
                TarnuTestHost_RunFrame();
            }
        }

        // Frames until the actor stops moving, at most the given count; the frames run.
        public int FramesWhileMoving(ActorBehaviour actor, int most)
        {
            int frames = 0;
            while (actor.moving && frames < most)
            {
                Frames(1);
                frames++;
            }
            return frames;
        }

        public int Logged(string part) { return log.FindAll(m => m.Contains(part)).Count; }

        public void Dispose()
        {
            Application.SetLogHandler(null);
            ActorRandom.Install(null);
            SpriteAnimClock.Uninstall();
            for (int i = made.Count - 1; i >= 0; --i)
                if (made[i] != null)
                    Object.DestroyImmediateDefault(made[i]);
        }
    }
}
