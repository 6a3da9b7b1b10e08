// The one way the game's scripts obtain assets outside the first scene, by bundle key. In resource
// mode (the client switch BundleMode is 1) every request goes to the engine's built-in resources;
// otherwise to asset bundles in local storage, loaded with their dependencies by batched requests
// that up to workerCount loader coroutines serve in parallel. One request is served at a time;
// Update starts the next and invokes its callback once every loader is done. The game's root
// script (GlobalController, the GameRoot) holds the one instance. It is the start-up resource manager too (no
// separate ResourceBootstrap): its update routines run before sign-in.
using System;
using System.Collections;
using System.Collections.Generic;
using GameScripts.Config;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Assets
{
    public partial class AssetBundleManager : MonoBehaviour
    {
        public const int ResourceModeSwitch = 1;
        public const int DefaultWorkerCount = 100;
        // The audio type of MPEG clips.
        public const int MpegAudioType = 13;

        // The record of one loader of the current request, written by that loader only.
        public class BundleWorkerState
        {
            public bool done;
            public int loadedCount;
        }

        // A key may map to no bundle.
        readonly Dictionary<string, AssetBundle> bundles = new Dictionary<string, AssetBundle>();
        readonly LinkedList<AssetLoadRequest> pending = new LinkedList<AssetLoadRequest>();
        readonly Dictionary<string, string> localHashes = new Dictionary<string, string>();
        public LocalResourceStore store;
        List<BundleWorkerState> workers = new List<BundleWorkerState>();
        AssetLoadRequest current;
        AssetLoadRequest completed;
        readonly List<WWW> activeDownloads = new List<WWW>();
        // Set once resources may be used without an update.
        public bool ready;
        // Share of the current request's bundles loaded so far.
        public float progress;
        public bool busy;
        public int workerCount = DefaultWorkerCount;

        // The game's root script, installed by it as it awakes: the manager it holds and its
        // hand-over to sign-in once resources are ready.
        public static Func<AssetBundleManager> rootManager;
        public static Action rootResourcesReady;

        // The root script's manager; null before the root script awoke.
        public static AssetBundleManager Instance
        {
            get { return rootManager != null ? rootManager() : null; }
        }

        // The manager on the object, added when it has none.
        public static AssetBundleManager AttachTo(GameObject owner)
        {
            var manager = owner.GetComponent(typeof(AssetBundleManager)) as AssetBundleManager;
            return manager != null ? manager : owner.AddComponentOfType<AssetBundleManager>();
        }

        public static bool InResourceMode { get { return ResourceModeConfig.BundleMode == ResourceModeSwitch; } }

        // The storage paths read, the store open (its folder made) and the local hash list read.
        public void OpenStore()
        {
            new StoragePaths();
            store = new LocalResourceStore();
            ReadLocalHashes();
        }

        // The local hash map read again from the open store's list.
        public void ReadLocalHashes()
        {
            localHashes.Clear();
            foreach (KeyValuePair<string, string> entry in store.ReadHashList())
                localHashes.Add(entry.Key, entry.Value);
        }

        LocalResourceStore Store
        {
            get
            {
                if (store == null)
                    OpenStore();
                return store;
            }
        }

        public Dictionary<string, string> LocalHashes { get { return localHashes; } }

        // From the resources (in resource mode or with forceResources) by the key's resource path;
        // else from the bundle loaded under the key: its main asset, or the named asset of the type.
        // Null when there is none.
        public Object Load(string bundleKey, string assetName, bool useMainAsset, Type type, bool forceResources)
        {
            if (bundleKey == null)
                return null;
            if (InResourceMode || forceResources)
                return Resources.LoadByPath(ResourcePath(bundleKey));
            AssetBundle bundle = GetLoadedBundle(bundleKey, false);
            if (bundle == null)
                return null;
            if (useMainAsset)
                return bundle.mainAsset;
            return assetName != null ? bundle.Load(assetName, type ?? typeof(Object)) : null;
        }

        // The clip named after the name; null when there is none (or the store refuses its file).
        public AudioClip LoadAudioClip(string name)
        {
            if (InResourceMode)
                return Resources.LoadByPath(name) as AudioClip;
            WWW download = Store.OpenLocalFile(AudioPath(name));
            if (download == null)
                return null;
            AudioClip clip = download.GetAudioClip(false, true, MpegAudioType);
            if (clip != null)
                clip.name = name;
            return clip;
        }

        public AssetBundle GetLoadedBundle(string bundleKey, bool remove)
        {
            AssetBundle bundle;
            if (bundleKey == null || !bundles.TryGetValue(bundleKey, out bundle))
                return null;
            if (remove)
                bundles.Remove(bundleKey);
            return bundle;
        }

        public bool HasBundle(string bundleKey) { return bundleKey != null && bundles.ContainsKey(bundleKey); }

        // Makes the named bundles and their dependencies loaded, then invokes the callback with the
        // user value: at once in resource mode or for no names, else from Update once they are
        // loaded (or failed: FailedNames lists them then). Each bundle is asked for once, its
        // dependencies before it. Returns the request, or null when nothing was requested.
        public AssetLoadRequest LoadBundles(List<string> names, Action<object> callback, object userValue, bool flagB, bool flagA)
        {
            if (names == null || names.Count == 0)
            {
                Complete(new AssetLoadRequest { callback = callback, userValue = userValue });
                return null;
            }
            var request = new AssetLoadRequest
            {
                names = WithDependencies(names), callback = callback, userValue = userValue, flagA = flagA, flagB = flagB,
            };
            if (InResourceMode)
                Complete(request);
            else
            {
                if (store == null)
                    OpenStore();
                pending.AddLast(request);
            }
            return request;
        }

        // Dependencies first; a name the dependency map does not know has none.
        static List<string> WithDependencies(List<string> names)
        {
            var ordered = new List<string>();
            foreach (string name in names)
            {
                List<string> dependencies = AssetDependencyMap.Instance.GetDependencies(name);
                if (dependencies != null)
                    foreach (string dependency in dependencies)
                        AddOnce(ordered, dependency);
                AddOnce(ordered, name);
            }
            return ordered;
        }

        static void AddOnce(List<string> names, string name)
        {
            if (!names.Contains(name))
                names.Add(name);
        }

        // The names whose load failed in the request whose callback runs (or ran last).
        public List<string> FailedNames { get { return completed != null ? completed.failedNames : new List<string>(); } }

        public int PendingCount { get { return pending.Count; } }

        public float Progress() { return progress; }

        public float ProgressWhileBusy() { return busy ? progress : 0f; }

        public void Update()
        {
            if (!busy && pending.Count > 0)
                StartRequest(pending.First.Value);
            if (!busy)
                return;
            int loaded = 0;
            foreach (BundleWorkerState worker in workers)
                loaded += worker.loadedCount;
            progress = (float)loaded / current.names.Count;
            if (!AllWorkersDone())
                return;
            AssetLoadRequest finished = current;
            pending.Remove(finished);
            busy = false;
            current = null;
            workers = new List<BundleWorkerState>();
            Complete(finished);
        }

        void Complete(AssetLoadRequest request)
        {
            completed = request;
            if (request.callback != null)
                request.callback(request.userValue);
        }

        public bool AllWorkersDone()
        {
            foreach (BundleWorkerState worker in workers)
                if (!worker.done)
                    return false;
            return true;
        }

        void StartRequest(AssetLoadRequest request)
        {
            activeDownloads.Clear();
            busy = true;
            workers = new List<BundleWorkerState>();
            current = request;
            int[] sizes = SliceSizes(request.names.Count, workerCount);
            for (int i = 0; i < sizes.Length; i++)
            {
                if (sizes[i] <= 0)
                    continue;
                workers.Add(new BundleWorkerState());
                StartCoroutine_Auto(MakeBundleLoader(request.names.GetRange(SumSliceSizes(sizes, i), sizes[i]), i));
            }
        }

        // n names over w loaders: n / w each, one more for the first n mod w (at least one loader);
        // the group splitter (GroupSplitter) of the loaders and of the parallel download.
        public static int[] SliceSizes(int count, int loaders)
        {
            loaders = Math.Max(1, loaders);
            var sizes = new int[loaders];
            for (int i = 0; i < loaders; i++)
                sizes[i] = count / loaders + (i < count % loaders ? 1 : 0);
            return sizes;
        }

        // The sum of the first count sizes.
        public static int SumSliceSizes(int[] sizes, int count)
        {
            int sum = 0;
            for (int i = 0; i < count; i++)
                sum += sizes[i];
            return sum;
        }

        public IEnumerable<BundleWorkerState> Workers { get { return workers; } }

        // One loader: each name of the slice that is not loaded yet is opened from local storage,
        // awaited and kept in the table; a failure is logged and listed with the request. Both
        // count as loaded.
        public IEnumerator MakeBundleLoader(List<string> names, int index) { return LoadBundleSet(names, index); }

        IEnumerator LoadBundleSet(List<string> names, int index)
        {
            BundleWorkerState record = workers[index];
            AssetLoadRequest request = current;
            record.done = false;
            foreach (string name in names)
            {
                if (bundles.ContainsKey(name))
                    continue;
                WWW download = Store.OpenLocalFile(BundleFileNameOrKey(name, false));
                string failure = download == null ? "its file name is refused" : null;
                if (download != null)
                {
                    activeDownloads.Add(download);
                    while (!download.isDone)
                        yield return null;
                    failure = download.error;
                    AssetBundle bundle = failure == null ? download.assetBundle : null;
                    if (failure == null && bundle == null)
                        failure = "the file is no asset bundle";
                    else if (bundle != null && !bundles.ContainsKey(name))
                        bundles.Add(name, bundle);
                    download.Dispose();
                    activeDownloads.Remove(download);
                }
                if (failure != null)
                {
                    Debug.LogErrorMessage("The bundle " + name + " is not loaded: " + failure);
                    request.failedNames.Add(name);
                }
                record.loadedCount++;
            }
            record.done = true;
        }

        // Unloads the bundle and every dependency of it that is loaded; a key not loaded is ignored.
        public void UnloadBundle(string bundleKey, bool unloadAllLoadedObjects)
        {
            if (!HasBundle(bundleKey))
                return;
            Unload(bundleKey, unloadAllLoadedObjects);
            List<string> dependencies = AssetDependencyMap.Instance.GetDependencies(bundleKey);
            if (dependencies == null)
                return;
            foreach (string dependency in dependencies)
                if (HasBundle(dependency))
                    Unload(dependency, unloadAllLoadedObjects);
        }

        void Unload(string bundleKey, bool unloadAllLoadedObjects)
        {
            AssetBundle bundle = bundles[bundleKey];
            if (bundle != null)
                bundle.Unload(unloadAllLoadedObjects);
            bundles.Remove(bundleKey);
        }

        public void UnloadAllBundles(bool unloadAllLoadedObjects)
        {
            foreach (AssetBundle bundle in bundles.Values)
                if (bundle != null)
                    bundle.Unload(unloadAllLoadedObjects);
            bundles.Clear();
        }

        // Back to idle at once without any callback; loaded bundles stay loaded.
        public void CancelAll()
        {
            pending.Clear();
            busy = false;
            current = null;
            workers.Clear();
            StopAllCoroutines();
            foreach (WWW download in activeDownloads)
                if (download != null)
                    download.Dispose();
            activeDownloads.Clear();
        }
    }
}
