// Downloads one file into the storage root with the platform's web client and shows its progress on
// a label and a bar. The file arrives under a temporary name that takes the real one only when the
// download succeeded; a failure removes it and says so. The client raises its events on pool
// threads: they are queued and applied to the label and the bar on the main thread (Update), where
// a progress event that arrives after its download's completion is dropped.
using System;
using System.Collections.Generic;
using System.ComponentModel;
using System.Globalization;
using System.IO;
using System.Net;
using GameScripts.Assets;
using GameScripts.Config;
using TarnuEngine;
using UIKit;

namespace GameScripts.Assets
{
    public class UIDownloadPanel : MonoBehaviour
    {
        public const string FixedFileName = "download.bin";
        // The client setting with the build's download address.
        public const string DownloadAddressKey = "downloadAddress";
        public const string ProgressPrefix = "Downloading ";
        public const string ProgressSuffix = "%";
        public const string CompletionText = "Download complete";
        public const string FailureText = "Download failed";
        public const string TemporarySuffix = ".part";

        public string fileName;
        public WebClient webClient;
        public UITextWidget label;
        public UIValueSlider progressBar;
        // The address downloaded from; the client setting when empty.
        public string downloadAddress;
        readonly Queue<Action> mainThreadWork = new Queue<Action>();

        string TargetPath { get { return StoragePaths.storageRoot + fileName; } }

        // An address that is neither https nor on this machine is refused, before the download or
        // after its redirects: nothing is kept and the label shows the failure.
        public void StartDownload(string baseAddress)
        {
            fileName = FixedFileName;
            if (progressBar != null)
                progressBar.SetValue(0f);
            Debug.LogMessage("Download panel: " + baseAddress + fileName);
            string address = string.IsNullOrEmpty(downloadAddress) ? ClientConfig.GetString(DownloadAddressKey, "") : downloadAddress;
            Uri source = WebAddressPolicy.HttpsOrLoopback(address);
            if (source == null)
            {
                Debug.LogErrorMessage("Download panel: " + address + " is refused: " + WebAddressPolicy.RefusalText);
                if (label != null)
                    label.SetText(FailureText + ": " + WebAddressPolicy.RefusalText);
                return;
            }
            webClient = new PolicyWebClient();
            webClient.DownloadFileCompleted += OnDownloadCompleted;
            webClient.DownloadProgressChanged += OnDownloadProgress;
            string temporary = TargetPath + TemporarySuffix;
            webClient.DownloadFileAsync(source, temporary, new Transfer { client = webClient, temporary = temporary, target = TargetPath });
        }

        // What a completion needs of its own download (a second download may have started since).
        class Transfer
        {
            public WebClient client;
            public string temporary;
            public string target;
        }

        public void OnDownloadProgress(object sender, DownloadProgressChangedEventArgs e)
        {
            int percentage = e.ProgressPercentage;
            var client = sender as WebClient;
            Enqueue(() => ShowProgress(client, percentage));
        }

        public void OnDownloadCompleted(object sender, AsyncCompletedEventArgs e)
        {
            var transfer = (Transfer)e.UserState;
            string error = e.Error != null ? e.Error.Message : e.Cancelled ? "cancelled" : null;
            Enqueue(() => Finish(transfer, error));
        }

        void Enqueue(Action work)
        {
            lock (mainThreadWork)
                mainThreadWork.Enqueue(work);
        }

        public void Update()
        {
            while (true)
            {
                Action work;
                lock (mainThreadWork)
                {
                    if (mainThreadWork.Count == 0)
                        return;
                    work = mainThreadWork.Dequeue();
                }
                work();
            }
        }

        // Progress of the running download only: the pool threads can queue a last progress event
        // after the completion, which must not cover the completion's text.
        void ShowProgress(WebClient client, int percentage)
        {
            if (client == null || client != webClient)
                return;
            Debug.LogMessage("Download panel: " + percentage.ToString(CultureInfo.InvariantCulture) + "%");
            if (label != null)
                label.SetText(ProgressPrefix + percentage.ToString(CultureInfo.InvariantCulture) + ProgressSuffix);
            if (progressBar != null)
                progressBar.SetValue(percentage / 100f);
        }

        void Finish(Transfer transfer, string error)
        {
            Debug.LogMessage("Download panel finished: " + (error ?? ""));
            if (error == null)
                error = MoveIntoPlace(transfer);
            else
                DeleteQuietly(transfer.temporary);
            if (label != null)
                label.SetText(error == null ? CompletionText : FailureText + ": " + error);
            transfer.client.DownloadProgressChanged -= OnDownloadProgress;
            transfer.client.DownloadFileCompleted -= OnDownloadCompleted;
            transfer.client.Dispose();
            if (webClient == transfer.client)
                webClient = null;
        }

        // Null once the file has its real name, else the reason.
        static string MoveIntoPlace(Transfer transfer)
        {
            try
            {
                if (File.Exists(transfer.target))
                    File.Replace(transfer.temporary, transfer.target, null);
                else
                    File.Move(transfer.temporary, transfer.target);
                return null;
            }
            catch (Exception e) when (e is IOException || e is UnauthorizedAccessException)
            {
                DeleteQuietly(transfer.temporary);
                return e.Message;
            }
        }

        static void DeleteQuietly(string path)
        {
            try
            {
                if (File.Exists(path))
                    File.Delete(path);
            }
            catch (Exception e) when (e is IOException || e is UnauthorizedAccessException)
            {
                Debug.LogErrorMessage("Download panel: " + path + " is not removed: " + e.Message);
            }
        }
    }
}
