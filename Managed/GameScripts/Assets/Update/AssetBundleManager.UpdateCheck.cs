// The start-up resource check: whether the local resources match the configured version, and which
// update routine (AssetBundleManager.UpdateRoutines.cs) brings them up to date; the local version
// and hash list operations those routines call; and the two text tables that arrive in bundles.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Text;
using GameScripts.Config;
using TarnuEngine;
using UIKit;

namespace GameScripts.Assets
{
    public partial class AssetBundleManager
    {
        // The client setting that holds the configured resource version.
        public const string VersionKey = "resourceVersion";
        // Parts 2 and 3 of a first local version written for a resource-only update.
        public const string StartingResourceParts = "0.0";
        public const string SettingFolderKey = "storageFolder";
        // The folders of the setting: [0] for 0, [1] to [6] for 1 to 6, [7] for 7, 8 and 10 to 13.
        static readonly string[] SettingFolders = { "base/", "cn/", "tw/", "en/", "jp/", "kr/", "th/", "asia/" };

        public enum UpdateKind { None, ReadyAtOnce, PackageUpdate, ResourceUpdate, Refused }
        static readonly IFormatProvider Invariant = System.Globalization.CultureInfo.InvariantCulture;

        // What CheckForUpdates started.
        public UpdateKind startedUpdate;
        // Set while an update runs; cleared by the hand-over and by a visible failure. The root
        // script reads it here.
        public bool updateInProgress;
        // Set by a visible failure until RetryUpdate.
        public bool updateFailed;
        public string statusText;
        public UITextWidget statusLabel;
        // The hand-over to sign-in; the root script's resources-ready step unless replaced.
        // The start-up controller's hand-over (StartupController::OnResourcesReady).
        public Action resourcesReady = DefaultResourcesReady;
        bool handedOver;

        static void DefaultResourcesReady()
        {
            if (rootResourcesReady != null)
                rootResourcesReady();
        }

        public void CheckForUpdates()
        {
            Debug.LogMessage("Checking the local resources");
            if (store == null)
                OpenStore();
            else
                ReadLocalHashes();
            if (ResourceModeConfig.BundleMode == ResourceModeSwitch && ResourceModeConfig.ResourceMode == ResourceModeSwitch)
            {
                Debug.LogMessage("Resources come from the player: no update");
                startedUpdate = UpdateKind.ReadyAtOnce;
                progress = 1.0f;
                ready = true;
                HandOver();
                return;
            }
            string serverVersion = ClientConfig.GetString(VersionKey, "");
            string[] server = VersionText.Split(serverVersion);
            if (server == null)
            {
                FailUpdate(StartupTexts.NetworkError, "The configured resource version \"" + serverVersion + "\" is not a version");
                startedUpdate = UpdateKind.Refused;
                return;
            }
            StartCoroutine_Auto(MakeStartupCoroutine());
            updateInProgress = true;
            string[] local = VersionText.Split(store.ReadVersion());
            Debug.LogMessage("Local version present: " + (local != null ? "true" : "false"));
            bool packages = StoragePaths.updateStrategy == 0;
            if (local == null)
            {
                if (packages)
                    StartPackageUpdate(serverVersion);
                else
                {
                    store.WriteVersion(server[0] + VersionText.Separator + server[1] + VersionText.Separator + StartingResourceParts);
                    StartResourceUpdate();
                }
                return;
            }
            if (VersionText.Number(local, 2) < VersionText.Number(server, 2) && packages)
            {
                StartPackageUpdate(VersionText.Join(new[] { server[0], server[1], VersionText.Number(server, 2).ToString(Invariant), VersionText.Number(server, 3).ToString(Invariant) }));
                return;
            }
            store.WriteVersion(VersionText.Join(new[] { server[0], server[1], local[2], local[3] }));
            StartResourceUpdate();
        }

        void StartPackageUpdate(string target)
        {
            startedUpdate = UpdateKind.PackageUpdate;
            StartCoroutine_Auto(MakePackageUpdate(target));
        }

        // The current version with the part at the index taken from the new one, also written as the
        // local version; the current text unchanged (and nothing written) when either is no version
        // (SetVersionPart).
        public string UpdateVersionPart(string current, string next, int index)
        {
            string[] parts = VersionText.Split(current);
            string[] nextParts = VersionText.Split(next);
            if (parts == null || nextParts == null || index < 0 || index >= VersionText.PartCount)
            {
                Debug.LogErrorMessage("The version part " + index + " of \"" + next + "\" cannot replace that of \"" + current + "\"");
                return current;
            }
            parts[index] = nextParts[index];
            string result = VersionText.Join(parts);
            Store.WriteVersion(result);
            return result;
        }

        public void RecordHash(string name, string hash)
        {
            if (localHashes.ContainsKey(name))
                Store.ReplaceHash(name, hash);
            else
                Store.AppendHash(name, hash);
            localHashes[name] = hash;
        }

        public bool AllDownloadsFinished()
        {
            foreach (TaskRecord record in taskRecords)
                if (record.busy)
                    return false;
            return true;
        }

        // Each "name$value" line of the bundle's main text into the map (a later line of a name
        // wins; lines without '$' are skipped); the bundle and the text are unloaded. False when the
        // bundle has no main text. The bundle list reader (ReadBundleList).
        public bool LoadTextMapFromBundle(AssetBundle bundle, Dictionary<string, string> map)
        {
            TextAsset text = MainText(bundle);
            bool found = text != null;
            if (found)
            {
                using (var reader = new StringReader(new UTF8Encoding(false).GetString(text.bytes)))
                {
                    string line;
                    while ((line = reader.ReadLine()) != null)
                    {
                        string[] pieces = line.Split(LocalResourceStore.HashSeparator);
                        if (pieces.Length >= 2)
                            map[pieces[0]] = pieces[1];
                    }
                }
            }
            UnloadWithText(bundle, text);
            return found;
        }

        // The bundle's main text as the dependency tree; false when there is none or it is refused
        // (ApplyIndexBundle).
        public bool LoadDependencyTreeFromBundle(AssetBundle bundle)
        {
            TextAsset text = MainText(bundle);
            bool loaded = text != null && AssetDependencyMap.Instance.LoadXml(text.text);
            UnloadWithText(bundle, text);
            return loaded;
        }

        static TextAsset MainText(AssetBundle bundle) { return bundle != null ? bundle.mainAsset as TextAsset : null; }

        static void UnloadWithText(AssetBundle bundle, TextAsset text)
        {
            if (bundle != null)
                bundle.Unload(true);
            if (text != null)
                Resources.UnloadAsset(text);
        }

        // The folder of the integer client setting with the file suffix: 1 to 6 name their own,
        // 7, 8 and 10 to 13 share one, 0 has one; other values give the empty text.
        public static string SettingFolderName()
        {
            int setting = ClientConfig.GetInt(SettingFolderKey);
            int folder;
            if (setting >= 0 && setting <= 6)
                folder = setting;
            else if (setting == 7 || setting == 8 || (setting >= 10 && setting <= 13))
                folder = 7;
            else
                return "";
            return SettingFolders[folder] + UIDownloadPanel.FixedFileName;
        }

        public IEnumerator MakeResourceUpdate() { return UpdateResources(); }

        // StartUpdate.
        public void StartResourceUpdate()
        {
            if (startedUpdate != UpdateKind.PackageUpdate)
                startedUpdate = UpdateKind.ResourceUpdate;
            StartCoroutine_Auto(MakeResourceUpdate());
        }

        // StartLocalLoad.
        public void StartFollowUp() { StartCoroutine_Auto(MakeFollowUp()); }

        public IEnumerator MakeFollowUp() { return LoadLocalBundles(); }

        public IEnumerator MakeIdleCoroutine() { return CheckReachability(); }

        public IEnumerator MakeStartupCoroutine() { return FetchVersionFile(); }

        public IEnumerator MakePackageUpdate(string targetVersion) { return DownloadAllResources(targetVersion); }

        public IEnumerator MakeTaskCoroutineA(object targetVersion) { return DownloadInParallel(targetVersion as string); }

        public IEnumerator MakeTaskCoroutineB(TaskRecord record, int index) { return DownloadWorker(record, index); }

        public IEnumerator MakeTaskCoroutineC() { return FinishParallelDownload(); }

        // Whichever of the version file and the local bundles is ready second hands over, once.
        void HandOverWhenBothReady()
        {
            if (versionLoaded && bundlesLoaded)
                HandOver();
        }

        void HandOver()
        {
            if (handedOver)
                return;
            handedOver = true;
            Debug.LogMessage("Resources ready");
            updateInProgress = false;
            if (resourcesReady != null)
                resourcesReady();
        }

        void ShowStatus(string text)
        {
            statusText = text;
            if (statusLabel != null)
                statusLabel.SetText(text);
        }

        // A failed update: its text shown, the reason logged, the update flag cleared; RetryUpdate
        // runs the resource update again.
        void FailUpdate(string text, string reason)
        {
            ShowStatus(text);
            Debug.LogErrorMessage(reason);
            updateInProgress = false;
            updateFailed = true;
        }

        public void RetryUpdate()
        {
            if (!updateFailed)
                return;
            updateFailed = false;
            updateInProgress = true;
            StartResourceUpdate();
        }
    }
}
