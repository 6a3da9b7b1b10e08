// The instance face of the character model script: loads the clip of a character kind and plays a
// private copy of it, on which two sprite sets (part A and part B) are exchanged independently, or
// loads and plays another model clip by name. Loads finish in any order: each part choice and each
// kind load carries a generation, a callback of an older one is dropped, and a kind load puts the
// newest part choices that already arrived back on its new clip copy.
using System.Collections.Generic;
using GameScripts.Assets;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public partial class SpriteTextureSwap
    {
        public const string ModelClipName = "model";
        public const string NoModel = AnimGraphConstants.NoneMarker;

        public static readonly string[] ClipFolders = { "figure/", "figure/", "figure/" };
        public static readonly string[] ClipNames = { "idle", "idle", "attack" };
        public static readonly string[] SetFolders = { "figure/", "figure/", "figure/" };
        public static readonly string[] PartANames = { "standset", "standset", "standset" };
        public static readonly string[] PartBNames = { "greyset", "greyset", "greyset" };

        // One swappable set: its default names by kind, the current set, and the newest choice.
        public sealed class ModelPart
        {
            public readonly string[] names;
            public SpriteSetAsset set;
            public PartChoice choice;
            public int generation;

            public ModelPart(string[] names) { this.names = names; }
        }

        // A set asked for by name (empty: the kind's default); loaded once its callback ran.
        public sealed class PartChoice
        {
            public string name;
            public int generation;
            public bool loaded;
        }

        public SpriteAnimationState state;
        public new SpriteAnimation animation;
        public SpriteAnimationClip clip;
        public readonly ModelPart partA = new ModelPart(PartANames);
        public readonly ModelPart partB = new ModelPart(PartBNames);
        public int kind;
        int kindGeneration;
        // The game root's asset manager unless set.
        public IModelAssetLoader loader;

        public SpriteSetAsset partASet { get { return partA.set; } }
        public SpriteSetAsset partBSet { get { return partB.set; } }

        IModelAssetLoader Loader { get { return loader ?? RootAssetLoader.Instance; } }

        public static string PathOf(string name) { return AssetBundleManager.BundleKey(name); }
        public static string ClipPath(int kind) { return PathOf(ClipFolders[kind] + ClipNames[kind]); }
        public static string DefaultPath(string[] names, int kind) { return PathOf(SetFolders[kind] + names[kind]); }

        public SpriteAnimationState GetState() { return state; }

        public void PlayModel(string name)
        {
            if (string.IsNullOrEmpty(name) || name == NoModel)
                return;
            Loader.LoadAsync(new List<string> { PathOf(name) }, OnModelClipLoaded, name);
        }

        public void OnModelClipLoaded(object tag)
        {
            string path = PathOf(tag as string);
            var loaded = Loader.Load(path, typeof(SpriteAnimationClip)) as SpriteAnimationClip;
            ApplyTo(path, loaded);
            if (loaded == null)
                return;
            PlayCopy(loaded);
            state = animation.GetState(ModelClipName);
        }

        // A kind the tables have no row for is ignored.
        public void SetKind(int v)
        {
            if (v < 0 || v >= ClipNames.Length)
                return;
            kind = v;
            kindGeneration++;
            var paths = new List<string> { ClipPath(v), DefaultPath(PartANames, v), DefaultPath(PartBNames, v) };
            Loader.LoadAsync(paths, OnKindLoaded, kindGeneration);
        }

        public void OnKindLoaded(object tag)
        {
            if (!(tag is int) || (int)tag != kindGeneration)
                return;
            var loaded = Loader.Load(ClipPath(kind), typeof(SpriteAnimationClip)) as SpriteAnimationClip;
            ApplyTo(GameObjectGetter().name, loaded);
            if (loaded != null)
                PlayCopy(loaded);
            LoadDefaultSet(partA);
            LoadDefaultSet(partB);
            ApplyChosen(partA);
            ApplyChosen(partB);
        }

        public void SetPartA(string name) { ChoosePart(partA, name, OnPartALoaded); }
        public void SetPartB(string name) { ChoosePart(partB, name, OnPartBLoaded); }
        public void OnPartALoaded(object tag) { OnPartLoaded(partA, tag); }
        public void OnPartBLoaded(object tag) { OnPartLoaded(partB, tag); }

        // The copy of the clip replaces every clip of the animation and plays.
        void PlayCopy(SpriteAnimationClip loaded)
        {
            if (animation == null)
                return;
            animation.Stop();
            animation.Clear();
            clip = loaded.Clone(true);
            animation.AddClip(clip, ModelClipName);
            animation.Play(ModelClipName);
        }

        void LoadDefaultSet(ModelPart part)
        {
            string path = DefaultPath(part.names, kind);
            part.set = Loader.Load(path, typeof(SpriteSetAsset)) as SpriteSetAsset;
            if (part.set != null)
                ApplyToSprites(path, part.set.GetSprites());
        }

        void ChoosePart(ModelPart part, string name, System.Action<object> done)
        {
            var choice = new PartChoice { name = name ?? "", generation = ++part.generation };
            part.choice = choice;
            if (choice.name.Length == 0)
            {
                done(choice);
                return;
            }
            Loader.LoadAsync(new List<string> { DefaultPath(part.names, kind), PathOf(choice.name) }, done, choice);
        }

        void OnPartLoaded(ModelPart part, object tag)
        {
            var choice = tag as PartChoice;
            if (choice == null || choice != part.choice)
                return;
            choice.loaded = true;
            SwapPart(part, choice.name);
        }

        // After a kind load the current sets are the defaults: a chosen set that arrived goes back on.
        void ApplyChosen(ModelPart part)
        {
            if (part.choice != null && part.choice.loaded && part.choice.name.Length > 0)
                SwapPart(part, part.choice.name);
        }

        void SwapPart(ModelPart part, string name)
        {
            if (kind < 0 || kind >= part.names.Length || clip == null)
                return;
            string key = name.Length > 0 ? PathOf(name) : DefaultPath(part.names, kind);
            var loaded = Loader.Load(key, typeof(SpriteSetAsset)) as SpriteSetAsset;
            if (loaded == null)
                return;
            ApplyToSprites(key, loaded.GetSprites());
            SwapSprites(clip, part.set != null ? part.set.GetSprites() : null, loaded.GetSprites());
            part.set = loaded;
        }
    }
}
