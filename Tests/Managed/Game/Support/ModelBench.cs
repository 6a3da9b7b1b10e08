// The character model's set-up: the game's root script with its asset manager in resource mode (the
// sample figure's clips and sets load from the built-in resources), and a loader whose asynchronous
// loads wait until the test completes them, in any order.
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.Net;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScreenBench
{
    public sealed class HeldLoads : IModelAssetLoader
    {
        public sealed class Held
        {
            public List<string> paths;
            public Action<object> done;
            public object tag;
        }

        public readonly List<Held> held = new List<Held>();

        public void LoadAsync(List<string> paths, Action<object> done, object tag)
        {
            held.Add(new Held { paths = paths, done = done, tag = tag });
        }

        public Object Load(string path, Type type) { return RootAssetLoader.Instance.Load(path, type); }

        // Runs the callback of the load made as the index-th (from 0), once.
        public void Complete(int index)
        {
            Held load = held[index];
            Action<object> done = load.done;
            load.done = null;
            done(load.tag);
        }
    }

    public sealed class ModelBench : IDisposable
    {
        public readonly ScreenBench bench;
        readonly bool ownsBench;
        readonly GameObject global;

        // On a bench of its own, or on the given one (which the caller disposes).
        public ModelBench(ScreenBench shared = null)
        {
            bench = shared ?? new ScreenBench();
            ownsBench = shared == null;
            global = new GameObject(GlobalController.ObjectName);
            global.AddComponentOfType<GlobalController>();
            Singleton<ResourceModeConfig>.instance.bundleMode = AssetBundleManager.ResourceModeSwitch;
        }

        // A model object with its sprite animation (played only when asked).
        public SpriteTextureSwap Model(string name, IModelAssetLoader loader)
        {
            GameObject holder = bench.Child(name);
            var animation = holder.AddComponentOfType<SpriteAnimation>();
            animation.playAutomatically = false;
            var model = holder.AddComponentOfType<SpriteTextureSwap>();
            model.animation = animation;
            model.loader = loader;
            return model;
        }

        // The sprite names the keys of the model's clip copy show, component by component.
        public static string[] Shown(SpriteTextureSwap model)
        {
            var names = new List<string>();
            foreach (SpriteAnimationComponent component in model.clip.components)
                foreach (SpriteAnimationKeyFrame key in component.keyFrames)
                    names.Add(key.sprite != null ? key.sprite.name : null);
            return names.ToArray();
        }

        public void Dispose()
        {
            Object.DestroyImmediateDefault(global);
            if (ownsBench)
                bench.Dispose();
        }
    }
}
