// The two routines of the web request queue, one request each: the queue is busy for the whole
// routine; the callback hears of the end, then the request leaves the queue and the queue is free.
// A download that has not finished after the time-out is cancelled and fails its callback.
using System.Collections;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Net.Web
{
    public partial class WebRequestQueue
    {
        const string FormLogText = "Web form to ";
        const string FormKeysText = " with fields: ";

        public IEnumerator QueryRequestRoutine(string address, Dictionary<string, string> parameters, WebRequestCallback callback)
        {
            busy = true;
            var download = new WWW(WebQueryText.WithQuery(address, parameters));
            float start = Time.realtimeSinceStartup;
            while (!download.isDone && !TimedOut(start))
                yield return null;
            Finish(address, download, callback);
        }

        public IEnumerator FormRequestRoutine(string address, Dictionary<string, string> parameters, WebRequestCallback callback)
        {
            busy = true;
            var form = new DownloadForm();
            if (parameters != null)
                foreach (KeyValuePair<string, string> pair in parameters)
                    form.AddTextField(pair.Key, pair.Value ?? "");
            var download = new WWW(address, form);
            Debug.LogMessage(FormLogText + address + FormKeysText + WebQueryText.Keys(parameters));
            float start = Time.realtimeSinceStartup;
            while (!download.isDone && !TimedOut(start))
                yield return null;
            Finish(address, download, callback);
        }

        bool TimedOut(float start) { return Time.realtimeSinceStartup - start >= timeoutSeconds; }

        void Finish(string address, WWW download, WebRequestCallback callback)
        {
            WebReply reply;
            if (download.isDone)
                reply = new WebReply(address, download, download.error);
            else
            {
                download.Dispose();
                reply = new WebReply(address, null, TimeoutError);
            }
            try
            {
                if (callback != null)
                    callback(reply);
            }
            finally
            {
                if (queue.Count > 0)
                    queue.RemoveAt(0);
                busy = false;
            }
        }
    }
}
