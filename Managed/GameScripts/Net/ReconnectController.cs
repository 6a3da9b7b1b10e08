// Brings the game back onto its server after the link was lost: says goodbye on a link that is
// still up (10107), opens a new link to the selected server and, whenever an attempt connects,
// clears the game data and signs in again (10104 and 30000) so that the server's answers rebuild
// it. While the link counts as lost (connection state -1) it retries every retryInterval seconds;
// once the last retry has failed or timed out it gives up and returns to the login scene. Every
// attempt closes the old socket first (a connect while a socket exists does nothing); the first
// waits until the leave notice is out (at most leaveWaitSeconds), so the close does not drop it.
// A scene entered meanwhile (a battle left) becomes the one to go back to; a return to the sign-in
// ends the reconnection.
// The role list of the new sign-in enters the game again with the role that played (the one
// remembered last, else the list's first). Begin puts one controller at work for a lost link of the
// game: it is the Active one until the game is entered again or it gives up, and then goes. Having
// given up, it leaves word for the sign-in form to say why the form came back.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public class ReconnectController : MonoBehaviour
    {
        public const int LostState = -1;
        public const int GaveUpState = 0;
        const string AttemptText = "Reconnecting, attempt {0} of {1}, to {2}:{3}";

        public static float retryInterval = 8.0f;
        public static int maxRetries = 3;
        public static float retryCountdown;
        public static int retryCount;
        public static float leaveWaitSeconds = 1.0f;

        public bool started;
        // Set once an attempt connected: the retries stop.
        public bool linkRestored;
        // Seconds the first attempt still waits for the leave notice to go out; below 0 once made.
        public float leaveWait = -1f;
        // Set once an attempt connected, until its role list has entered the game again.
        public bool reenterPending;
        readonly MainThreadSignal connected = new MainThreadSignal();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The controller bringing the game's link back; none while the link stands.
        public static ReconnectController Active { get; private set; }

        // Set when a reconnection gave up, until the sign-in form has said so.
        static bool gaveUpUntold;

        // Whether a reconnection gave up since the last call.
        public static bool TakeGaveUp()
        {
            bool gaveUp = gaveUpUntold;
            gaveUpUntold = false;
            return gaveUp;
        }

        // The attempt under way, from 1 (the one Reconnect makes) to AttemptCount.
        public int AttemptNumber { get { return retryCount + 1; } }
        public static int AttemptCount { get { return maxRetries + 1; } }

        // The scene number the game had when its link was lost, given back once it is entered again.
        public int lostScene = LostState;

        // Starts bringing the link of the game in scene lostScene back on host, unless a controller
        // is already at work.
        public static ReconnectController Begin(GameObject host, int lostScene)
        {
            if (Active != null || host == null)
                return Active;
            Active = host.AddComponentOfType<ReconnectController>();
            if (Active == null)
                return null;
            Active.lostScene = lostScene;
            Active.Reconnect();
            return Active;
        }

        // The lost link of the game: the scene counts as lost, the link's own status notices are muted
        // (the reconnection tells its progress), and the reconnection starts on the persistent
        // "Global" object unless one is at work.
        public static void BeginAfterLoss()
        {
            GameEventHub hub = Hub;
            int lostScene = hub.currentScene;
            hub.currentScene = GameEventHub.LinkLostScene;
            if (hub.netClient != null)
                hub.netClient.SetStatusMuted(true);
            if (GlobalController.Instance != null)
                Begin(GlobalController.Instance.GameObjectGetter(), lostScene);
        }

        // The game is entered again (its snapshot has come): the scene the loss interrupted goes on.
        public void OnGameEntered()
        {
            if (!linkRestored || reenterPending || lostScene == LostState)
                return;
            if (Hub.currentScene == LostState)
                Hub.currentScene = lostScene;
            Finish();
            StageResultReport.OnGameEntered();
        }

        void OnDestroy()
        {
            if (Active == this)
                Active = null;
        }

        // Done, whichever way: a later loss starts afresh.
        void Finish()
        {
            if (Active == this)
                Active = null;
            DestroyNoDelay(this);
        }

        public void Update() { Tick(Time.deltaTime); }

        void OnEnable()
        {
            Hub.Signal185 += OnRoleList;
            Hub.Signal173 += OnGameEntered;
        }

        void OnDisable()
        {
            Hub.Signal185 -= OnRoleList;
            Hub.Signal173 -= OnGameEntered;
        }

        public void OnRoleList(int ignored)
        {
            if (!reenterPending)
                return;
            List<SocketStruct093> roles = Hub.Roles;
            if (roles.Count == 0)
                return;
            reenterPending = false;
            long last;
            long.TryParse(PlayerPrefs.GetString(GameEventHub.LastRoleKey, ""), NumberStyles.Integer, CultureInfo.InvariantCulture, out last);
            SocketStruct093 role = roles.Find(r => r != null && r.Field1 == last) ?? roles[0];
            if (role != null)
                MsgSender.Send10109(role.Field1);
        }

        public void Reconnect()
        {
            if (started)
                return;
            started = true;
            linkRestored = false;
            if (Hub.netClient.IsConnected() && MsgSender.Send10107())
                leaveWait = leaveWaitSeconds;
            else
                Attempt();
            retryCountdown = retryInterval;
            retryCount = 0;
        }

        public void SendLogin() { MsgSender.Send10104(); }

        // An attempt connected: the game data starts afresh and the login pair goes out.
        public void OnConnected()
        {
            linkRestored = true;
            reenterPending = true;
            GlobalController.ClearChannelTexts();
            Hub.ResetState();
            SendLogin();
        }

        public void Tick(float deltaTime)
        {
            if (leaveWait >= 0f)
            {
                leaveWait -= deltaTime;
                if (leaveWait > 0f && Hub.netClient.HasPendingSends())
                    return;
                leaveWait = -1f;
                Attempt();
                return;
            }
            if (connected.Take())
                OnConnected();
            if (linkRestored)
            {
                // A link that drops again before the game is entered (a server still going down
                // took the attempt) is not restored: the retries go on.
                if (!reenterPending || Hub.netClient.GetState() != NetState.Failed)
                    return;
                linkRestored = false;
                reenterPending = false;
                retryCountdown = retryInterval;
            }
            if (Hub.currentScene != LostState)
            {
                // Not begun for a lost game: nothing to bring back.
                if (lostScene == LostState)
                    return;
                // Back at the sign-in while the link was down: its next sign-in makes a new link.
                if (Hub.currentScene == GaveUpState)
                {
                    Finish();
                    return;
                }
                // A scene entered while the link is down (a battle left for the town): the game goes
                // back to it, and the link still counts as lost.
                lostScene = Hub.currentScene;
                Hub.currentScene = LostState;
            }
            if (retryCount < maxRetries)
            {
                retryCountdown -= deltaTime;
                if (retryCountdown > 0f)
                    return;
                retryCount += 1;
                Attempt();
                retryCountdown = retryInterval;
                return;
            }
            // The last retry is given its interval unless it has already failed.
            retryCountdown -= deltaTime;
            if (retryCountdown <= 0f || Hub.netClient.GetState() == NetState.Failed)
                GiveUp();
        }

        public void GiveUp()
        {
            Hub.currentScene = GaveUpState;
            GameEventHub.loginReturnPending = true;
            gaveUpUntold = true;
            GlobalController.ClearChannelTexts();
            if (GlobalController.Instance != null)
                GlobalController.Instance.ReturnToLogin();
            Finish();
        }

        // The selected server's address; the game server's that the sign-in gave where no server was
        // picked from the list.
        void Attempt()
        {
            connected.Clear();
            bool selected = !string.IsNullOrEmpty(ServerAddressConfig.SelectedHost);
            string host = selected ? ServerAddressConfig.SelectedHost : ServerAddressConfig.GameHost;
            ushort port = selected ? ServerAddressConfig.SelectedPort : ServerAddressConfig.GamePort;
            Debug.LogMessage(string.Format(CultureInfo.InvariantCulture, AttemptText, AttemptNumber, AttemptCount, host, port));
            ServerLink.Reconnect(host, port, connected.Raise);
        }
    }
}
