// The script of the persistent scene object "Global": checks the local resources at start-up and
// enters the sign-in scene once they are ready, pumps the network through the hub every frame,
// keeps the link alive with a heartbeat and reports a silent server, connects and signs in when the
// channel reports a member, returns the game to the sign-in scene, and asks before quitting on
// Escape. The member id and the token are credentials: they are never logged.
using System;
using System.Globalization;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Helpers;
using GameScripts.Net.Web;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Net
{
    public class GlobalController : MonoBehaviour
    {
        public const string ObjectName = "Global";
        // The sign-in scene: the client setting "signInScene", else this name.
        public const string SignInSceneKey = "signInScene";
        public const string SignInSceneName = "Login";
        // The quit notice stands on the interface root, in its camera's view and at its scale.
        public const string QuitParentName = OverlayRequests.InterfaceRoot;
        public const int QuitTextId = 321;
        public const int QuitPlacement = -500;
        public const float WaitSeconds = 10f;
        public const string LoginModeKey = "loginMode";
        public const string SignInChannelKey = MsgSender.SignInChannelKey;
        public const int TicketLoginMode = 20;
        // Ticket texts: "<prefix>#<member id>;<token>;<extra>".
        public const string CancelledTicketPrefix = "cancel";
        public const string LogoutTicketPrefix = "logout";
        public const string TicketPrefix = "ticket";
        const string HeartbeatFailureText = "no heartbeat reply {0} times in a row";
        const string QuitFallbackText = "Quit the game? ({0})";

        public static GlobalController Instance;
        static Action<object> quitConfirmed;
        // Quits the application; replaced where quitting would end a test.
        public static Action quit = Application.Quit;

        // The one asset manager of the game, on this object.
        public AssetBundleManager assetManager;
        // The game's one web request queue, on this object.
        [NonSerialized] public WebRequestQueue webRequests;
        public GameObject loginButton;
        public GameObject progressBar;
        public GameObject quitDialog;
        public LoadingView loadingView;
        public string memberId;
        public string loginToken;
        public float progressValue = 0.01f;
        public bool networkStarted;
        public bool followProgress;
        public int heartbeatState;
        public float heartbeatTimer;
        public float heartbeatInterval = 3.0f;
        public float replyTimer;
        public float replyTimeout = 3.0f;
        public int maxMissedReplies = 3;
        public int missedReplies;
        public bool heartbeatEnabled = true;
        public int loginMode = -1;
        // Set by the connect completion (a socket thread); the sign-in goes out from Update.
        volatile bool connectedPending;
        bool initialiseFailed;
        bool loadingFinished;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The three components fetched here: componentA is the asset manager, componentC the web
        // request queue, between them the loading view.
        public void Awake()
        {
            DontDestroyOnLoad(GameObjectGetter());
            Instance = this;
            AssetBundleManager.rootManager = () => Instance != null ? Instance.assetManager : null;
            AssetBundleManager.rootResourcesReady = () => { if (Instance != null) Instance.LoadingFinished(); };
            loadingView = GetComponent(typeof(LoadingView)) as LoadingView;
            assetManager = AssetBundleManager.AttachTo(GameObjectGetter());
            webRequests = WebRequestQueue.AttachTo(GameObjectGetter());
            Init();
        }

        // The resource check hands over to LoadingFinished, at once when resources come from the player.
        public void Start() { assetManager.CheckForUpdates(); }

        public LoadingView GetLoadingView() { return loadingView; }

        public void Init()
        {
            AccountSettings.LoadConfigs();
            PluginMgr.Instance.SetUpChannel();
        }

        public void Update()
        {
            Step(Time.deltaTime, Input.KeyDown(KeyCode.Escape));
        }

        // One frame with its frame time and whether Escape went down.
        public void Step(float deltaTime, bool escapeDown)
        {
            if (connectedPending)
            {
                connectedPending = false;
                SignIn();
            }
            if (networkStarted)
            {
                Hub.Update();
                if (heartbeatEnabled && Hub.GetConnectionState() == NetState.Connected && HeartbeatScene(Hub.currentScene))
                    Heartbeat(deltaTime);
            }
            if (followProgress && loadingView != null)
            {
                progressValue = loadingView.progress;
                SetProgress(progressValue);
            }
            // The back key closes the window in front; with none open it asks before quitting.
            if (escapeDown && (quitDialog != null || !OverlayRequests.CloseTopWindow()))
                ToggleQuitDialog();
            if (Hub.floatA > 0f)
            {
                Hub.floatA -= deltaTime;
                if (Hub.floatA <= 0f)
                    MsgSender.Send239();
            }
        }

        static bool HeartbeatScene(int scene) { return scene != 0 && scene != -10 && scene != -1; }

        // The timer advances once per frame, so a heartbeat goes out every heartbeatInterval seconds.
        void Heartbeat(float deltaTime)
        {
            if (heartbeatState == 0 || heartbeatState == 2)
            {
                heartbeatTimer += deltaTime;
                if (heartbeatTimer > heartbeatInterval)
                {
                    heartbeatTimer = 0f;
                    SendHeartbeat();
                }
            }
            else if (heartbeatState == 1)
            {
                replyTimer += deltaTime;
                if (replyTimer > replyTimeout)
                {
                    ++missedReplies;
                    replyTimer = 0f;
                    heartbeatState = 0;
                }
            }
            if (missedReplies > maxMissedReplies)
            {
                Hub.ReportConnectionFailure(string.Format(CultureInfo.InvariantCulture, HeartbeatFailureText, missedReplies));
                missedReplies = 0;
            }
        }

        public void SendHeartbeat()
        {
            DebugLogText.Append("heartbeat sent");
            MsgSender.Send10118();
            heartbeatState = 1;
        }

        public void OnHeartbeatReply()
        {
            heartbeatState = 2;
            missedReplies = 0;
            heartbeatTimer = 0f;
            replyTimer = 0f;
            DebugLogText.Append("heartbeat answered");
        }

        public void ToggleQuitDialog()
        {
            if (quitDialog != null)
            {
                DestroyNoDelay(quitDialog);
                quitDialog = null;
                return;
            }
            if (quitConfirmed == null)
                quitConfirmed = OnQuitConfirmed;
            string text = ExlTableSet.GetTextOr(QuitTextId, QuitFallbackText);
            quitDialog = OverlayRequests.ShowChoice(string.Format(CultureInfo.InvariantCulture, text, 2), GameObject.Find(QuitParentName),
                                                   () => quitConfirmed(null), null, QuitPlacement);
        }

        public static void OnQuitConfirmed(object ignored)
        {
            MsgSender.Send10107();
            quit();
        }

        // The engine's quit message: the link is closed here, on the main thread, not by the
        // hub's finalizer.
        public void OnApplicationQuit() { Hub.Shutdown(); }

        public void ResetProgress() { SetProgress(0f); }

        public void SetProgress(float value)
        {
            if (progressBar != null)
                progressBar.SendMessage("SetValue", value);
        }

        public void ShowLoadingMessage(object first, object second)
        {
            if (loadingView != null)
                loadingView.ShowMessage(first, second);
        }

        // "<member id>:<token>" from the channel.
        public void PelloraLoginSuccessCallback(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            string[] parts = text.Split(':');
            if (parts.Length < 2)
                return;
            memberId = parts[0];
            loginToken = parts[1];
            string signedIn = SignedInMemberId();
            if (string.IsNullOrEmpty(signedIn))
            {
                OverlayRequests.ShowWait(WaitSeconds, true);
                ConnectToServer();
            }
            else if (memberId != signedIn)
            {
                OverlayRequests.ShowWait(WaitSeconds, true);
                MsgSender.Send10107();
                GameEventHub.accountSwitchPending = true;
                ReturnToLogin();
            }
        }

        // The member id the hub holds for the signed-in account; empty before a sign-in.
        static string SignedInMemberId() { return Hub.serverListTextB; }

        // "<token>;<member id>".
        public void OnLoginTextSemicolon(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            string[] parts = text.Split(';');
            if (parts.Length < 2)
                return;
            if (string.IsNullOrEmpty(memberId) || GameEventHub.accountSwitchPending)
            {
                OverlayRequests.ShowWait(WaitSeconds, true);
                loginToken = parts[0];
                memberId = parts[1];
                ConnectToServer();
                GameEventHub.accountSwitchPending = false;
            }
            else if (memberId != parts[1])
            {
                OverlayRequests.ShowWait(WaitSeconds, true);
                MsgSender.Send10107();
                ReturnToLogin();
                memberId = "";
                loginToken = "";
            }
        }

        // A ticket text: "<prefix>#<member id>;<token>;<extra>".
        public void OnLoginTicketText(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            string[] halves = text.Split('#');
            if (halves[0] == CancelledTicketPrefix)
            {
                OverlayRequests.HideWait();
                return;
            }
            if (halves[0] == LogoutTicketPrefix)
            {
                OverlayRequests.ShowWait(WaitSeconds, true);
                GameEventHub.loginReturnPending = false;
                if (Hub.currentScene != 0)
                    MsgSender.Send10107();
                GameEventHub.logoutReturnPending = true;
                ReturnToLogin();
                return;
            }
            string[] ticket = halves.Length == 2 ? halves[1].Split(';') : new string[0];
            if (ticket.Length != 3)
                return;
            string storedMember = TicketMember(loginToken);
            if (storedMember == null)
            {
                loginToken = text;
                OverlayRequests.ShowWait(WaitSeconds, true);
                ConnectToServer();
            }
            else if (storedMember != ticket[0] || TicketToken(loginToken) != ticket[1])
            {
                OverlayRequests.ShowWait(WaitSeconds, true);
                MsgSender.Send10107();
                GameEventHub.logoutReturnPending = true;
                ReturnToLogin();
                memberId = "";
                loginToken = "";
            }
        }

        static string[] TicketParts(string ticket)
        {
            if (string.IsNullOrEmpty(ticket))
                return null;
            string[] halves = ticket.Split('#');
            if (halves.Length != 2)
                return null;
            string[] parts = halves[1].Split(';');
            return parts.Length == 3 ? parts : null;
        }

        static string TicketMember(string ticket) { string[] p = TicketParts(ticket); return p != null ? p[0] : null; }
        static string TicketToken(string ticket) { string[] p = TicketParts(ticket); return p != null ? p[1] : null; }

        public void LoginWithTicket()
        {
            Debug.LogMessage("Signing in with a ticket");
            if (string.IsNullOrEmpty(loginToken))
                return;
            string[] halves = loginToken.Split('#');
            if (halves[0] == CancelledTicketPrefix)
            {
                OverlayRequests.HideWait();
                return;
            }
            string[] parts = TicketParts(loginToken);
            if (parts == null)
                return;
            MsgSender.Send10102("", "", ClientConfig.GetInt(SignInChannelKey), parts[1], parts[2], parts[0]);
            Debug.LogMessage("Ticket sign-in sent");
            loginToken = parts[1];
            memberId = parts[0];
        }

        public void ConnectToServer() { ServerLink.Reconnect(ServerAddressConfig.GameHost, ServerAddressConfig.GamePort, OnServerConnected); }

        // On the connection's completion thread: the sign-in itself goes out from the next Update.
        public void OnServerConnected() { connectedPending = true; }

        // A new sign-in: a forced leave of the last session no longer holds back the prompt of the
        // next connection loss.
        void SignIn()
        {
            GameEventHub.connectionLostShown = false;
            if (loginMode == -1)
                loginMode = ClientConfig.GetInt(LoginModeKey);
            if (loginMode == TicketLoginMode)
                LoginWithTicket();
            else
                MsgSender.Send10102("", "", ClientConfig.GetInt(SignInChannelKey), loginToken, "", memberId);
        }

        // The channel's member id and token are forgotten (before a new sign-in or a reconnection).
        public static void ClearChannelTexts()
        {
            if (Instance == null)
                return;
            Instance.memberId = string.Empty;
            Instance.loginToken = string.Empty;
        }

        public void RetryLogin()
        {
            OverlayRequests.ShowWait(WaitSeconds, true);
            MsgSender.Send10107();
            GameEventHub.logoutReturnPending = true;
            ReturnToLogin();
        }

        public void QuitWithMessage(string text)
        {
            Debug.LogMessage("Quitting: " + text);
            quit();
        }

        public void LogoutWithMessage(string text)
        {
            Debug.LogMessage("Signing out: " + text);
            MsgSender.Send10107();
            ReturnToLogin();
        }

        // The resources-ready step: enters the sign-in scene on its first call only, so a second
        // hand-over does not load the sign-in scene again.
        public void LoadingFinished()
        {
            if (loadingFinished)
            {
                Debug.LogMessage("Loading already finished");
                return;
            }
            loadingFinished = true;
            Debug.LogMessage("Loading finished");
            SetProgress(1.0f);
            ReturnToLogin();
            followProgress = false;
        }

        // Starts the hub's network side once (a failure is reported once, not retried), then enters
        // the sign-in scene: through the loading scene after a sign-out or an account switch, else
        // directly.
        public void ReturnToLogin()
        {
            if (!networkStarted && !initialiseFailed)
            {
                try
                {
                    Hub.Initialise();
                    networkStarted = true;
                }
                catch (Exception e)
                {
                    initialiseFailed = true;
                    Debug.LogErrorMessage("The game state could not start: " + e.Message);
                }
            }
            string scene = ClientConfig.GetString(SignInSceneKey, SignInSceneName);
            if (GameEventHub.accountSwitchPending || GameEventHub.loginReturnPending || GameEventHub.logoutReturnPending)
                Hub.EnterScene(scene, (int)SceneNumber.SignIn);
            else
                Hub.EnterSceneDirect(scene, (int)SceneNumber.SignIn);
            quitDialog = null;
            loginButton = null;
            progressBar = null;
            Resources.UnloadUnusedAssets();
            GC.Collect();
        }
    }
}
