#if TARNU_DEVELOPMENT_BUILD
// A development probe: fetches one file over HTTP when it starts, into the persistent data folder,
// and logs how the download goes. Its events arrive on the web client's worker and only log.
using System;
using System.ComponentModel;
using System.IO;
using System.Net;
using TarnuEngine;

namespace GameScripts.Debugging
{
    public class FileDownloadProbe : MonoBehaviour
    {
        public const string Address = "http://127.0.0.1:8080/probe.bin";
        public const string FileName = "probe.bin";
        public const string StartedText = "Probe download started";
        public const string ProgressText = "Probe download progress: ";
        public const string FinishedText = "Probe download finished";

        public static string TargetPath() { return Path.Combine(Application.persistentDataPath, FileName); }

        void Start() { StartDownload(); }

        public WebClient StartDownload()
        {
            var client = new WebClient();
            client.DownloadProgressChanged += OnProgress;
            client.DownloadFileCompleted += OnCompleted;
            client.DownloadFileAsync(new Uri(Address), TargetPath());
            Debug.LogMessage(StartedText);
            return client;
        }

        public void OnProgress(object sender, DownloadProgressChangedEventArgs e) { Debug.LogMessage(ProgressText + e.ProgressPercentage); }

        public void OnCompleted(object sender, AsyncCompletedEventArgs e)
        {
            if (e.Error != null)
                Debug.LogMessage(e.Error.Message);
            Debug.LogMessage(FinishedText);
        }
    }
}
#endif
