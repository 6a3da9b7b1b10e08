// The resource update routines. The start-up routine reads the version file; the resource update
// compares it with the local version and fetches the changed bundles (part 2) and the data bundle
// (part 3); the package update and the parallel download fetch every changed bundle from the full
// base; the follow-up loads the local index and data bundles. Every download is an https address of
// the update host, every bundle's bytes must match the SHA-256 stamp of the file list before they
// are written, and a list entry or the version is saved only after its file was written.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Assets
{
    public partial class AssetBundleManager
    {
        public const int DefaultDownloadWorkerCount = 4;
        const float DataWaitSeconds = 0.01f;

        public string updateBaseAddress;
        public bool versionLoaded;
        public bool bundlesLoaded;
        public bool downloading;
        // The integer the version file's note carries, when it carries one (the start-up settings,
        // StartupSettings, hold nothing else).
        public int startupSetting;
        public int downloadWorkerCount = DefaultDownloadWorkerCount;
        public readonly StallWatch stall = new StallWatch();
        public List<TaskRecord> taskRecords = new List<TaskRecord>();
        string targetVersion;
        Dictionary<string, string> parallelList;
        bool lastWaitStalled;

        static StartupOptions Options { get { return Singleton<StartupOptions>.instance; } }

        IEnumerator FetchVersionFile()
        {
            ShowStatus(StartupTexts.Checking);
            WWW download = BootstrapAddresses.Open(BootstrapAddresses.VersionFileAddress);
            if (download == null)
            {
                FailUpdate(StartupTexts.NetworkError, "The version file is not fetched");
                yield break;
            }
            while (!download.isDone)
                yield return null;
            string failure;
            UpdateManifest manifest = ReadManifest(download, out failure);
            download.Dispose();
            if (manifest == null)
            {
                FailUpdate(StartupTexts.NetworkError, "The version file is not read: " + failure);
                yield break;
            }
            Debug.LogMessage("Version file read: " + manifest.GetVersion().text);
            versionLoaded = true;
            int setting;
            if (int.TryParse(manifest.GetNote(), System.Globalization.NumberStyles.AllowLeadingSign, Invariant, out setting))
                startupSetting = setting;
            else
                Debug.LogMessage("The version file carries no start-up setting");
            HandOverWhenBothReady();
        }

        // The manifest of a finished download whose version is a valid one, else null with the reason.
        static UpdateManifest ReadManifest(WWW download, out string failure)
        {
            failure = download.error;
            if (failure != null)
                return null;
            UpdateManifest manifest = UpdateManifest.Read(download.bytes, BootstrapAddresses.UpdateHost, out failure);
            if (manifest != null && !VersionText.IsValid(manifest.GetVersion().text))
            {
                failure = "the announced version \"" + manifest.GetVersion().text + "\" is not a version";
                return null;
            }
            return manifest;
        }

        // Waits for the download; a download whose progress stands still for more than the stall
        // limit is disposed and leaves lastWaitStalled set.
        IEnumerator AwaitWithStallTimeout(WWW download)
        {
            lastWaitStalled = false;
            stall.Reset();
            while (!download.isDone)
            {
                if (stall.Step(download.progress, Time.deltaTime))
                {
                    lastWaitStalled = true;
                    download.Dispose();
                    yield break;
                }
                yield return 1;
            }
        }

        string WaitFailure(WWW download)
        {
            if (lastWaitStalled)
                return "the download stalled for more than " + StallWatch.LimitSeconds.ToString(Invariant) + " s";
            return download.error;
        }

        IEnumerator UpdateResources()
        {
            updateInProgress = true;
            WWW download = BootstrapAddresses.Open(BootstrapAddresses.VersionFileAddress);
            if (download == null)
            {
                FailUpdate(StartupTexts.NetworkError, "The version file is not fetched");
                yield break;
            }
            IEnumerator wait = AwaitWithStallTimeout(download);
            while (wait.MoveNext())
                yield return wait.Current;
            string failure = WaitFailure(download);
            UpdateManifest manifest = failure == null ? ReadManifest(download, out failure) : null;
            download.Dispose();
            if (manifest == null)
            {
                FailUpdate(StartupTexts.NetworkError, "The version file is not read: " + failure);
                yield break;
            }
            updateBaseAddress = StoragePaths.WithTrailingSlash(manifest.GetBaseAddress());
            string remote = manifest.GetVersion().text;
            string[] remoteParts = VersionText.Split(remote);
            string local = store.ReadVersion();
            if (!VersionText.IsValid(local))
                local = remoteParts[0] + VersionText.Separator + remoteParts[1] + VersionText.Separator + StartingResourceParts;
            string[] localParts = VersionText.Split(local);
            // The version info's comparisons (VersionInfo::IsResourceOutdated, IsDataOutdated) on the
            // parts of the version records (VersionNumbers); the application part (IsAppOutdated) is
            // not used here.
            bool resourcesOutdated = VersionText.Number(localParts, 2) < VersionText.Number(remoteParts, 2) && !Options.skipResources;
            bool dataOutdated = VersionText.Number(localParts, 3) < VersionText.Number(remoteParts, 3) && !Options.skipData;
            var remoteList = new Dictionary<string, string>();
            if (resourcesOutdated || dataOutdated)
            {
                ShowStatus(StartupTexts.Checking);
                var fetch = new BundleFetch();
                IEnumerator list = FetchFileList(updateBaseAddress, remoteList, fetch);
                while (list.MoveNext())
                    yield return list.Current;
                if (fetch.failure != null)
                {
                    FailUpdate(StartupTexts.FileListError, "The file list is not read: " + fetch.failure);
                    yield break;
                }
            }
            if (resourcesOutdated)
            {
                var index = new BundleFetch();
                IEnumerator indexSteps = FetchVerified(updateBaseAddress, BootstrapAddresses.IndexBundleName, remoteList, true, index);
                while (indexSteps.MoveNext())
                    yield return indexSteps.Current;
                if (index.failure == null && !LoadDependencyTreeFromBundle(index.bundle))
                    index.failure = "its dependency document is malformed";
                if (index.failure != null)
                {
                    FailUpdate(StartupTexts.IndexError, "The index bundle is not applied: " + index.failure);
                    yield break;
                }
                var entries = BundleEntries(remoteList);
                for (int i = 0; i < entries.Count; i++)
                {
                    progress = (float)(i + 1) / entries.Count;
                    string name = entries[i].Key, stamp = entries[i].Value;
                    if (!IsNewOrChanged(name, stamp))
                    {
                        ShowStatus(StartupTexts.Counted(StartupTexts.Verifying, i + 1, entries.Count));
                        yield return 0;
                        continue;
                    }
                    ShowStatus(StartupTexts.Counted(StartupTexts.Updating, i + 1, entries.Count));
                    var entry = new BundleFetch();
                    IEnumerator steps = FetchAndStore(updateBaseAddress, name, stamp, true, entry);
                    while (steps.MoveNext())
                        yield return steps.Current;
                    if (entry.failure != null)
                    {
                        FailUpdate(StartupTexts.NetworkError, "The bundle " + name + " is not updated: " + entry.failure);
                        yield break;
                    }
                }
                ShowStatus(StartupTexts.LoadingIndex);
                progress = 0f;
                if (!WriteCached(index.bytes, BootstrapAddresses.IndexBundleName, out failure))
                {
                    FailUpdate(StartupTexts.IndexDownloadError, "The index bundle is not stored: " + failure);
                    yield break;
                }
                local = UpdateVersionPart(local, remote, 2);
            }
            if (dataOutdated)
            {
                ShowStatus(StartupTexts.LoadingData);
                progress = 0f;
                var data = new BundleFetch();
                IEnumerator dataSteps = FetchDataBundle(updateBaseAddress, remoteList, data);
                while (dataSteps.MoveNext())
                    yield return dataSteps.Current;
                if (data.failure != null)
                {
                    FailUpdate(StartupTexts.DataError, "The data bundle is not updated: " + data.failure);
                    yield break;
                }
                local = UpdateVersionPart(local, remote, 3);
            }
            store.WriteVersion(local);
            StartFollowUp();
        }

        // The outcome of one bundle fetch: the failure (null on success), the verified bytes and,
        // where asked for, the bundle made of them.
        class BundleFetch
        {
            public string failure;
            public byte[] bytes;
            public AssetBundle bundle;
        }

        IEnumerator FetchFileList(string baseAddress, Dictionary<string, string> list, BundleFetch fetch)
        {
            WWW download = BootstrapAddresses.Open(baseAddress + BootstrapAddresses.FileListName);
            if (download == null)
            {
                fetch.failure = "its address is refused";
                yield break;
            }
            IEnumerator wait = AwaitWithStallTimeout(download);
            while (wait.MoveNext())
                yield return wait.Current;
            fetch.failure = WaitFailure(download);
            if (fetch.failure == null && !LoadTextMapFromBundle(download.assetBundle, list))
                fetch.failure = "it is no bundle with a main text";
            download.Dispose();
        }

        // Downloads the name from the base (with the stall time-out or without) and checks its bytes
        // against the list's stamp; with makeBundle the bundle of the bytes is made too.
        IEnumerator FetchVerified(string baseAddress, string name, Dictionary<string, string> list, bool stallTimeout, BundleFetch fetch)
        {
            string stamp;
            if (!list.TryGetValue(name, out stamp))
            {
                fetch.failure = "the file list has no stamp for it";
                yield break;
            }
            IEnumerator steps = FetchBytes(baseAddress, name, stamp, stallTimeout, true, fetch);
            while (steps.MoveNext())
                yield return steps.Current;
        }

        IEnumerator FetchBytes(string baseAddress, string name, string stamp, bool stallTimeout, bool makeBundle, BundleFetch fetch)
        {
            if (LocalPathCheck.Resolve(StoragePaths.storageRoot, BundleFileName(name)) == null)
            {
                fetch.failure = "its name is refused";
                yield break;
            }
            WWW download = BootstrapAddresses.Open(baseAddress + DownloadFileName(name));
            if (download == null)
            {
                fetch.failure = "its address is refused";
                yield break;
            }
            lastWaitStalled = false;
            if (stallTimeout)
            {
                IEnumerator wait = AwaitWithStallTimeout(download);
                while (wait.MoveNext())
                    yield return wait.Current;
            }
            else
                while (!download.isDone)
                    yield return null;
            fetch.failure = WaitFailure(download);
            if (fetch.failure == null)
            {
                byte[] bytes = download.bytes;
                if (ContentStamp.Matches(bytes, stamp))
                {
                    fetch.bytes = bytes;
                    if (makeBundle)
                        fetch.bundle = download.assetBundle;
                }
                else
                    fetch.failure = "its content does not match its stamp";
            }
            download.Dispose();
        }

        // One new or changed bundle: fetched, verified, written, recorded; a resident bundle stays
        // loaded, any other is not kept.
        IEnumerator FetchAndStore(string baseAddress, string name, string stamp, bool stallTimeout, BundleFetch fetch)
        {
            bool resident = BootstrapAddresses.IsResident(name);
            IEnumerator steps = FetchBytes(baseAddress, name, stamp, stallTimeout, resident, fetch);
            while (steps.MoveNext())
                yield return steps.Current;
            if (fetch.failure != null)
                yield break;
            if (!WriteCached(fetch.bytes, BundleFileName(name), out fetch.failure))
            {
                if (fetch.bundle != null)
                    fetch.bundle.Unload(false);
                yield break;
            }
            RecordHash(name, stamp);
            if (fetch.bundle != null)
            {
                AssetBundle old = GetLoadedBundle(name, true);
                if (old != null)
                    old.Unload(false);
                bundles[name] = fetch.bundle;
            }
        }

        IEnumerator FetchDataBundle(string baseAddress, Dictionary<string, string> list, BundleFetch fetch)
        {
            string stamp;
            if (!list.TryGetValue(BootstrapAddresses.DataBundleName, out stamp))
            {
                fetch.failure = "the file list has no stamp for it";
                yield break;
            }
            WWW download = BootstrapAddresses.Open(baseAddress + BootstrapAddresses.DataBundleName);
            if (download == null)
            {
                fetch.failure = "its address is refused";
                yield break;
            }
            while (!download.isDone)
            {
                progress = download.progress;
                yield return new WaitForSeconds(DataWaitSeconds);
            }
            fetch.failure = download.error;
            if (fetch.failure == null)
            {
                byte[] bytes = download.bytes;
                if (!ContentStamp.Matches(bytes, stamp))
                    fetch.failure = "its content does not match its stamp";
                else
                    WriteCached(bytes, BootstrapAddresses.DataBundleName, out fetch.failure);
            }
            download.Dispose();
        }

        // False with the reason when the store refuses the name or the file system fails.
        bool WriteCached(byte[] bytes, string name, out string failure)
        {
            failure = null;
            try
            {
                if (!Store.WriteFile(bytes, name))
                    failure = "its local name is refused";
            }
            catch (Exception e) when (e is IOException || e is UnauthorizedAccessException)
            {
                failure = "it could not be written: " + e.Message;
            }
            return failure == null;
        }

        bool IsNewOrChanged(string name, string stamp)
        {
            string known;
            return !localHashes.TryGetValue(name, out known) || !string.Equals(known, stamp, StringComparison.Ordinal);
        }

        // The list's bundles in its order, without the index and data bundles.
        static List<KeyValuePair<string, string>> BundleEntries(Dictionary<string, string> list)
        {
            var entries = new List<KeyValuePair<string, string>>();
            foreach (KeyValuePair<string, string> entry in list)
                if (!BootstrapAddresses.IsFixedBundle(entry.Key))
                    entries.Add(entry);
            return entries;
        }

        IEnumerator LoadLocalBundles()
        {
            ShowStatus(StartupTexts.LoadingLocalBundles);
            if (!Options.skipResources)
            {
                var index = new LocalBundle();
                IEnumerator steps = OpenLocalBundle(BootstrapAddresses.IndexBundleName, index);
                while (steps.MoveNext())
                    yield return steps.Current;
                if (index.failure == null && !LoadDependencyTreeFromBundle(index.bundle))
                    index.failure = "its dependency document is malformed";
                if (index.failure != null)
                {
                    FailUpdate(StartupTexts.IndexError, "The local index bundle is not loaded: " + index.failure);
                    yield break;
                }
            }
            if (!Options.skipData)
            {
                // A data bundle handed over before is released first: the new one may be the same.
                Singleton<AssetSource>.instance.SetBundle(null);
                var data = new LocalBundle();
                IEnumerator steps = OpenLocalBundle(BootstrapAddresses.DataBundleName, data);
                while (steps.MoveNext())
                    yield return steps.Current;
                if (data.failure != null)
                {
                    FailUpdate(StartupTexts.DataError, "The local data bundle is not loaded: " + data.failure);
                    yield break;
                }
                Singleton<AssetSource>.instance.SetBundle(data.bundle);
            }
            progress = 1.0f;
            Resources.UnloadUnusedAssets();
            GC.Collect();
            bundlesLoaded = true;
            HandOverWhenBothReady();
        }

        class LocalBundle
        {
            public string failure;
            public AssetBundle bundle;
        }

        IEnumerator OpenLocalBundle(string name, LocalBundle result)
        {
            WWW download = store.OpenLocalFile(name);
            if (download == null)
            {
                result.failure = "its name is refused";
                yield break;
            }
            while (!download.isDone)
                yield return null;
            result.failure = download.error;
            if (result.failure == null)
            {
                result.bundle = download.assetBundle;
                if (result.bundle == null)
                    result.failure = "the file is no asset bundle";
            }
            download.Dispose();
        }

        IEnumerator DownloadAllResources(string target)
        {
            Debug.LogMessage("Full download of version " + target);
            string baseAddress = StoragePaths.WithTrailingSlash(BootstrapAddresses.FullDownloadBase);
            var list = new Dictionary<string, string>();
            var fetch = new BundleFetch();
            IEnumerator listSteps = StartFullDownload(baseAddress, list, fetch);
            while (listSteps.MoveNext())
                yield return listSteps.Current;
            if (fetch.failure != null)
                yield break;
            var entries = BundleEntries(list);
            for (int i = 0; i < entries.Count; i++)
            {
                progress = (float)(i + 1) / entries.Count;
                if (!IsNewOrChanged(entries[i].Key, entries[i].Value))
                    continue;
                ShowStatus(StartupTexts.DownloadingOneFile);
                var entry = new BundleFetch();
                IEnumerator steps = FetchAndStore(baseAddress, entries[i].Key, entries[i].Value, false, entry);
                while (steps.MoveNext())
                    yield return steps.Current;
                if (entry.failure != null)
                {
                    FailUpdate(StartupTexts.NetworkError, "The bundle " + entries[i].Key + " is not downloaded: " + entry.failure);
                    yield break;
                }
            }
            var fixedBundles = new BundleFetch();
            IEnumerator fixedSteps = FetchFixedBundles(baseAddress, list, fixedBundles);
            while (fixedSteps.MoveNext())
                yield return fixedSteps.Current;
            if (fixedBundles.failure != null)
            {
                FailUpdate(StartupTexts.IndexDownloadError, "The full download is not complete: " + fixedBundles.failure);
                yield break;
            }
            store.WriteVersion(target);
            StartResourceUpdate();
        }

        // The full file list read into list (a failure fails the update visibly), then the status
        // of a full download with its progress at 0.
        IEnumerator StartFullDownload(string baseAddress, Dictionary<string, string> list, BundleFetch fetch)
        {
            IEnumerator listSteps = FetchFileList(baseAddress, list, fetch);
            while (listSteps.MoveNext())
                yield return listSteps.Current;
            if (fetch.failure != null)
            {
                FailUpdate(StartupTexts.FileListError, "The full file list is not read: " + fetch.failure);
                yield break;
            }
            ShowStatus(StartupTexts.DownloadingAll);
            progress = 0f;
        }

        // The index bundle and, when the list has it, the data bundle, verified and written (a
        // first download has no other source of the data bundle).
        IEnumerator FetchFixedBundles(string baseAddress, Dictionary<string, string> list, BundleFetch fetch)
        {
            foreach (string name in new[] { BootstrapAddresses.IndexBundleName, BootstrapAddresses.DataBundleName })
            {
                if (name == BootstrapAddresses.DataBundleName && !list.ContainsKey(name))
                    yield break;
                string stamp;
                if (!list.TryGetValue(name, out stamp))
                {
                    fetch.failure = "the file list has no stamp for " + name;
                    yield break;
                }
                var one = new BundleFetch();
                IEnumerator steps = FetchBytes(baseAddress, name, stamp, false, false, one);
                while (steps.MoveNext())
                    yield return steps.Current;
                if (one.failure == null)
                    WriteCached(one.bytes, name, out one.failure);
                if (one.failure != null)
                {
                    fetch.failure = name + ": " + one.failure;
                    yield break;
                }
            }
        }

        IEnumerator DownloadInParallel(string target)
        {
            Debug.LogMessage("Parallel full download of version " + target);
            targetVersion = target;
            string baseAddress = StoragePaths.WithTrailingSlash(BootstrapAddresses.FullDownloadBase);
            parallelList = new Dictionary<string, string>();
            var fetch = new BundleFetch();
            IEnumerator listSteps = StartFullDownload(baseAddress, parallelList, fetch);
            while (listSteps.MoveNext())
                yield return listSteps.Current;
            if (fetch.failure != null)
                yield break;
            downloading = true;
            var entries = BundleEntries(parallelList);
            int[] sizes = SliceSizes(entries.Count, downloadWorkerCount);
            taskRecords = new List<TaskRecord>();
            for (int i = 0, first = 0; i < sizes.Length; first += sizes[i], i++)
            {
                var record = new TaskRecord { count = i + 1 };
                foreach (KeyValuePair<string, string> entry in entries.GetRange(first, sizes[i]))
                    record.entries.Add(entry.Key, entry.Value);
                taskRecords.Add(record);
                record.busy = true;
                StartCoroutine_Auto(MakeTaskCoroutineB(record, i));
            }
        }

        IEnumerator DownloadWorker(TaskRecord record, int index)
        {
            record.busy = true;
            record.succeeded = false;
            string baseAddress = StoragePaths.WithTrailingSlash(BootstrapAddresses.FullDownloadBase);
            foreach (KeyValuePair<string, string> entry in new List<KeyValuePair<string, string>>(record.entries))
            {
                if (!IsNewOrChanged(entry.Key, entry.Value))
                    continue;
                var fetch = new BundleFetch();
                IEnumerator steps = FetchAndStore(baseAddress, entry.Key, entry.Value, false, fetch);
                while (steps.MoveNext())
                    yield return steps.Current;
                if (fetch.failure != null)
                {
                    Debug.LogErrorMessage("Download worker " + index + ": the bundle " + entry.Key + " is not downloaded: " + fetch.failure);
                    record.busy = false;
                    yield break;
                }
            }
            record.succeeded = true;
            record.busy = false;
        }

        // Once every worker is done: the version is saved only when every worker's files arrived.
        IEnumerator FinishParallelDownload()
        {
            while (!AllDownloadsFinished())
                yield return null;
            foreach (TaskRecord record in taskRecords)
                if (!record.succeeded)
                {
                    FailUpdate(StartupTexts.NetworkError, "The parallel download is not complete: worker " + record.count + " failed");
                    yield break;
                }
            if (parallelList == null || targetVersion == null)
            {
                FailUpdate(StartupTexts.NetworkError, "No parallel download ran");
                yield break;
            }
            string baseAddress = StoragePaths.WithTrailingSlash(BootstrapAddresses.FullDownloadBase);
            var fixedBundles = new BundleFetch();
            IEnumerator fixedSteps = FetchFixedBundles(baseAddress, parallelList, fixedBundles);
            while (fixedSteps.MoveNext())
                yield return fixedSteps.Current;
            if (fixedBundles.failure != null)
            {
                FailUpdate(StartupTexts.IndexDownloadError, "The parallel download is not complete: " + fixedBundles.failure);
                yield break;
            }
            taskRecords.Clear();
            downloading = false;
            store.WriteVersion(targetVersion);
            StartResourceUpdate();
        }

        IEnumerator CheckReachability()
        {
            WWW download = BootstrapAddresses.Open(BootstrapAddresses.VersionFileAddress);
            if (download == null)
                yield break;
            while (!download.isDone)
                yield return null;
            if (download.error != null)
            {
                Debug.LogErrorMessage("The update server is not reachable: " + download.error);
                ShowStatus(StartupTexts.NetworkError);
            }
            download.Dispose();
        }
    }
}
