// The game's queue of web requests: queries and posted forms run one at a time, in the order they
// were queued; each ends in its callback, with the reply or with the error that ended it.
//   GlobalController.Instance.webRequests.Post(address, fields, OnReply);  (Query for a GET)
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Net.Web
{
    public partial class WebRequestQueue : MonoBehaviour
    {
        public const string QueryKind = "GET";
        public const string FormKind = "POST";
        public const float DefaultTimeoutSeconds = 10.0f;
        public const string TimeoutError = "the request timed out";
        const string UnknownKindText = "Web request of unknown kind dropped: ";

        public readonly List<WebRequest> queue = new List<WebRequest>();
        public bool busy;
        // Real seconds a request may take before it fails and the next one runs.
        public float timeoutSeconds = DefaultTimeoutSeconds;

        // The owner's queue, added when it has none.
        public static WebRequestQueue AttachTo(GameObject owner)
        {
            var queue = owner.GetComponent(typeof(WebRequestQueue)) as WebRequestQueue;
            return queue != null ? queue : owner.AddComponentOfType<WebRequestQueue>();
        }

        // A GET of the address with the parameters (null: none) as its query.
        public void Query(string address, Dictionary<string, string> parameters, WebRequestCallback callback)
        {
            Enqueue(new WebRequest(address, QueryKind, parameters, callback));
        }

        // A POST of the fields (null: an empty form) to the address.
        public void Post(string address, Dictionary<string, string> fields, WebRequestCallback callback)
        {
            Enqueue(new WebRequest(address, FormKind, fields, callback));
        }

        public void Enqueue(WebRequest request)
        {
            if (request == null)
                return;
            queue.Add(request);
            DispatchNext();
        }

        void Update() { DispatchNext(); }

        // The head of the queue starts when no request runs.
        void DispatchNext()
        {
            if (!busy && queue.Count > 0)
                Dispatch(queue[0]);
        }

        // Starts the routine of the request's kind. A request of another kind would never leave the
        // queue and would block it: it is dropped with an error.
        public void Dispatch(WebRequest request)
        {
            if (request == null)
                return;
            if (request.kind == QueryKind)
                StartCoroutine(QueryRequestRoutine(request.address, request.parameters, request.callback));
            else if (request.kind == FormKind)
                StartCoroutine(FormRequestRoutine(request.address, request.parameters, request.callback));
            else
            {
                Debug.LogErrorMessage(UnknownKindText + request.kind);
                queue.Remove(request);
            }
        }
    }
}
