// The sign-in panel of the entry scene: the account form and the last steps every sign-in route
// shares: connect to the game server, send the login (10102) once the link is up under a watchdog of
// 3 x 5 seconds (notice 34, whose button starts again; a refused link says at once that the server
// does not answer), and open the start window on the login reply. The route is chosen once by the
// configured channel number. The password is never stored
// (LoginPrefs keeps only the remember tick) and the log lines name steps, never accounts, tokens or
// passwords.
using System;
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Net.Web;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public partial class SignInPanel : SlidingMenuPanel
    {
        public const string ChannelKey = MsgSender.SignInChannelKey;
        public const string DeviceValueKey = "deviceValue";
        public const string QuickStartKey = "quickStart";
        public const string FirstRunKey = "SignInFirstRunShown";
        public const string FirstRunConfirmMessage = "OpenStartWindow";
        public const string FirstRunCloseMessage = "OpenStartWindow";
        public const int EmptyInputTextId = 48;
        public const int TimeOutTextId = 34;
        public const int FirstRunTitleTextId = 3810;
        public const int FirstRunBodyTextId = 3809;
        public const float WaitSeconds = 10f;
        public const string PayloadMarker = GlobalController.CancelledTicketPrefix;
        const string LogPrefix = "Sign-in panel: ";

        public string guestId;
        public string guestKey;
        public string bindGuestId;
        public string channelToken;
        public string channelUserId;
        public string channelExtra;
        public UITextWidget accountLabel;
        public UITextWidget passwordLabel;
        public Component rememberAccountMark;
        public Component rememberPasswordMark;
        public StartWindow startWindow;
        public GameObject[] accountFormParts;
        public GameObject channelButton;
        public Component channelResultPanel;
        public GameObject channelPartA;
        public GameObject channelPartB;
        public SequencePlayer introSequence;
        public GameObject registerForm;
        public GameObject channelPartC;
        public bool channelSignInStarted;
        [NonSerialized] public int mode = -1;

        public static string dialogPrefabName = "ui/signin/first run dialog";
        public static float watchdogTimer;
        public static float watchdogPeriod = 5.0f;
        public static int watchdogPeriodsLeft;
        public static int watchdogPeriods = 3;
        static Action timeOutCallback;
        // The panel the time-out notice's button starts again.
        static SignInPanel current;

        readonly MainThreadSignal connected = new MainThreadSignal();
        bool setUp;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Start()
        {
            SetUp();
            OpenChannelSignIn();
        }

        // Entered again after it was hidden.
        public void OnEnable()
        {
            if (setUp)
                OpenChannelSignIn();
        }

        public void OnDestroy() { TearDown(); }

        public void Update() { Step(Time.deltaTime); }

        // One frame: the connection's completion, then the watchdog.
        public void Step(float deltaTime)
        {
            if (connected.Take())
                OnGameServerConnected();
            else if (watchdogPeriodsLeft > 0 && Hub.GetConnectionState() == NetState.Failed)
                OnGameServerRefused();
            TickSignInWatchdog(deltaTime);
        }

        // The game server refused the link (it is not running): no time-out to wait for, the notice
        // says so at once and its button signs in again.
        void OnGameServerRefused()
        {
            watchdogPeriodsLeft = 0;
            watchdogTimer = 0f;
            string text = string.Format(CultureInfo.InvariantCulture, EntryScene.NoServerText, ServerAddressConfig.GameHost,
                                        ServerAddressConfig.GamePort);
            ShowRetryNotice(text);
        }

        void ShowRetryNotice(string text)
        {
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            if (timeOutCallback == null)
                timeOutCallback = () => { if (current != null) current.StartSignIn(); };
            new Toast().ShowAt(text, root, timeOutCallback, Toast.NoDepth);
        }

        public void SetUp()
        {
            WidgetSetters.TextOrKeep(accountLabel, string.Empty);
            WidgetSetters.TextOrKeep(passwordLabel, string.Empty);
            SetObjectActive(registerForm, false);
            if (!setUp)
                Hub.ServerListReceived += OnLoginReply;
            setUp = true;
            current = this;
            if (mode == -1)
                mode = ClientConfig.GetInt(ChannelKey);
            if (IsFormRoute(mode))
            {
                SetFormPartsShown(true);
                ShowAccountForm();
                SetObjectActive(channelPartB, false);
                SetObjectActive(registerForm, false);
            }
            else
            {
                SetFormPartsShown(false);
                if (channelButton != null)
                {
                    channelButton.transform.LocalPositionSetter(new Vector3(-2.7f, 10.7f, 0f));
                    channelButton.transform.LocalScaleSetter(new Vector3(700f, 300f, 0f));
                }
                SetObjectActive(channelPartB, true);
            }
            if (channelResultPanel != null)
                channelResultPanel.GameObjectGetter().active = false;
        }

        public void TearDown()
        {
            if (!setUp)
                return;
            Hub.ServerListReceived -= OnLoginReply;
            setUp = false;
            if (current == this)
                current = null;
        }

        static bool IsFormRoute(int channel) { return channel == 0 || channel == 14 || channel == 15 || channel == 17 || channel == 18; }

        // Shown state without recursion and without the menu's badges.
        public override bool IsShown() { return GameObjectGetter().active; }

        public override void SetShown(bool shown) { GameObjectGetter().active = shown; }

        public bool IsRememberAccountOn() { return IsTicked(rememberAccountMark); }

        public void SetRememberAccount(bool on) { WidgetSetters.ActiveTree(rememberAccountMark, on); }

        public bool IsRememberPasswordOn() { return IsTicked(rememberPasswordMark); }

        public void SetRememberPassword(bool on) { WidgetSetters.ActiveTree(rememberPasswordMark, on); }

        public void ToggleRememberAccount() { SetRememberAccount(!IsRememberAccountOn()); }

        public void ToggleRememberPassword() { SetRememberPassword(!IsRememberPasswordOn()); }

        public void SetFormPartsShown(bool shown)
        {
            if (accountFormParts == null)
                return;
            foreach (GameObject part in accountFormParts)
                if (part != null)
                    part.SetActiveRecursively(shown);
        }

        // The form with the remembered ticks and account (a remembered password exists only in
        // memory, for the run that typed it).
        public void ShowAccountForm()
        {
            SetFormPartsShown(true);
            LoginSettings account = Account;
            ShowRememberedTicks(account);
            if (account.channel == 1 && accountLabel != null && !string.IsNullOrEmpty(account.accountName))
                accountLabel.SetText(account.accountName);
            if (account.autoFlag == 1 && passwordLabel != null && !string.IsNullOrEmpty(account.password))
                passwordLabel.SetText(account.password);
            SetObjectActive(registerForm, false);
        }

        // The form parts' showing activates the ticks with them: they show the remembered flags
        // again, as the player left them.
        public void ShowAccountFormWith(string account, string password)
        {
            SetFormPartsShown(true);
            ShowRememberedTicks(Account);
            WidgetSetters.TextOrKeep(accountLabel, account);
            WidgetSetters.TextOrKeep(passwordLabel, password);
            SetObjectActive(registerForm, false);
        }

        void ShowRememberedTicks(LoginSettings account)
        {
            SetRememberAccount(account.channel == 1);
            SetRememberPassword(account.autoFlag == 1);
        }

        public void ShowRegisterForm()
        {
            SetObjectActive(registerForm, true);
            SetFormPartsShown(false);
            SetObjectActive(channelPartB, false);
            SetObjectActive(channelPartC, false);
        }

        public void CheckAccountInput()
        {
            NetClient client = Hub.netClient;
            if (!client.IsConnected())
                client.Disconnect();
            if (LabelText(accountLabel).Length == 0 || LabelText(passwordLabel).Length == 0)
                GameEventHub.RaiseTextMessage(EmptyInputTextId, null);
        }

        // Every route ends here: the form's values saved (never the password), then the game server
        // connected under the watchdog.
        public void BeginGameSignIn()
        {
            string account = LabelText(accountLabel);
            string password = LabelText(passwordLabel);
            int rememberAccount = RemembersAccountAlways(mode) || IsRememberAccountOn() ? 1 : 0;
            int rememberPassword = IsRememberPasswordOn() ? 1 : 0;
            LoginPrefs.Save(account, password, 0, rememberAccount, rememberPassword);
            if (!Hub.gatewayAnswered)
            {
                Debug.LogMessage(LogPrefix + "no sign-in before the gateway has answered");
                return;
            }
            if (Hub.currentScene == (int)SceneNumber.Start)
            {
                ServerLink.Reconnect(ServerAddressConfig.SelectedHost, ServerAddressConfig.SelectedPort, null);
                return;
            }
            if (Hub.signInStage == 2 || string.IsNullOrEmpty(ServerAddressConfig.GameHost))
                return;
            connected.Clear();
            ServerLink.Reconnect(ServerAddressConfig.GameHost, ServerAddressConfig.GamePort, connected.Raise);
            watchdogPeriodsLeft = watchdogPeriods;
            watchdogTimer = watchdogPeriod;
        }

        static bool RemembersAccountAlways(int channel) { return channel == 7 || channel == 8 || (channel >= 10 && channel <= 13); }

        // The link is up: the watchdog stands down and the login goes out with the route's values.
        public void OnGameServerConnected()
        {
            watchdogPeriodsLeft = 0;
            watchdogTimer = 0f;
            SignedWebRequests.Instance.SignIn();
            string device = ClientConfig.GetString(DeviceValueKey, string.Empty);
            switch (mode)
            {
                case 0:
                    MsgSender.SendLogin(Account.accountName, Account.password, device, "", "", "");
                    break;
                case 1: case 2: case 5: case 9: case 14: case 15: case 17: case 18:
                    MsgSender.SendLogin("", "", device, channelToken, "", "");
                    break;
                case 3: case 4: case 100:
                    MsgSender.SendLogin("", "", device, channelToken, channelExtra, channelUserId);
                    break;
                case 110:
                    Debug.LogMessage(LogPrefix + "channel 110 login");
                    MsgSender.SendLogin("", "", device, channelToken, "", channelUserId);
                    break;
                case 6: case 7: case 8: case 10: case 11: case 12: case 13: case 19: case 21: case 101:
                    MsgSender.SendLogin("", "", device, channelToken, "", channelUserId);
                    break;
                case 20:
                    SendLoginFromPayload();
                    break;
                default:
                    Debug.LogMessage(LogPrefix + "no login request for channel " + mode.ToString(CultureInfo.InvariantCulture));
                    break;
            }
        }

        // Channel 20's payload: "<user>#<a>;<b>;<c>", or the marker in place of a user.
        public void SendLoginFromPayload()
        {
            if (string.IsNullOrEmpty(channelToken))
            {
                Debug.LogMessage(LogPrefix + "payload login: no payload");
                return;
            }
            string[] halves = channelToken.Split('#');
            if (halves[0] == PayloadMarker)
            {
                Debug.LogMessage(LogPrefix + "payload login: cancelled");
                WaitMask.Hide();
                return;
            }
            if (halves.Length < 2)
            {
                Debug.LogMessage(LogPrefix + "payload login: no values");
                return;
            }
            string[] values = halves[1].Split(';');
            if (values.Length != 3)
            {
                Debug.LogMessage(LogPrefix + "payload login: not three values");
                return;
            }
            Debug.LogMessage(LogPrefix + "payload login sent");
            MsgSender.SendLogin("", "", ClientConfig.GetString(DeviceValueKey, string.Empty), values[1], values[2], values[0]);
        }

        public void TickSignInWatchdog(float deltaTime)
        {
            if (watchdogPeriodsLeft <= 0 || watchdogTimer <= 0f)
                return;
            watchdogTimer -= deltaTime;
            if (watchdogTimer > 0f)
                return;
            watchdogPeriodsLeft -= 1;
            watchdogTimer = watchdogPeriod;
            if (watchdogPeriodsLeft > 0)
                return;
            ShowRetryNotice(ExlTableSet.GetText(TimeOutTextId));
        }

        // The sign-in button (and the time-out notice's).
        public void StartSignIn()
        {
            Debug.LogMessage(LogPrefix + "sign-in on channel " + mode.ToString(CultureInfo.InvariantCulture));
            switch (mode)
            {
                case 0: case 22:
                    if (mode == 0 && (LabelText(accountLabel).Length == 0 || LabelText(passwordLabel).Length == 0))
                    {
                        CheckAccountInput();
                        break;
                    }
                    WaitMask.Show(WaitSeconds, true);
                    BeginGameSignIn();
                    break;
                case 1: case 2: case 3: case 4: case 5: case 6: case 19: case 100:
                    channelSignInStarted = false;
                    WaitMask.Show(WaitSeconds, true);
                    break;
                case 20:
                    Debug.LogMessage(LogPrefix + "payload route");
                    WaitMask.Show(WaitSeconds, true);
                    break;
                case 7: case 8: case 9: case 10: case 11: case 12: case 13:
                    WaitMask.Show(WaitSeconds, true);
                    break;
                case 14: case 15: case 17: case 18:
                    Debug.LogMessage(LogPrefix + "account verification route");
                    VerifyAccountLogin();
                    break;
                case 21:
                    GlobalController.ClearChannelTexts();
                    Bonjour.InitSdk();
                    break;
                case 16:
                    GlobalController.ClearChannelTexts();
                    break;
            }
        }

        // The panel is entered: channel 21 signs in again or opens the channel's sign-in, channel 22
        // shows the form.
        public void OpenChannelSignIn()
        {
            if (mode == 21)
            {
                if (Hub.channelReconnect)
                {
                    Hub.channelReconnect = false;
                    if (GlobalController.Instance != null)
                        GlobalController.Instance.ConnectToServer();
                }
                else
                    Bonjour.InitSdk();
            }
            else if (mode == 22)
            {
                SetFormPartsShown(false);
                ShowAccountForm();
            }
            GameEventHub.loginReturnPending = false;
        }

        public void OnLoginReply()
        {
            WaitMask.Hide();
            if (PlayerPrefs.GetInt(FirstRunKey, 0) == 0)
            {
                PlayerPrefs.StoreInt(FirstRunKey, 1);
                int channel = ClientConfig.GetInt(ChannelKey);
                if (channel == 110 || channel == 111)
                {
                    ShowFirstRunDialog();
                    return;
                }
            }
            OpenStartWindow();
        }

        // Its two buttons both continue to the start window.
        void ShowFirstRunDialog()
        {
            ShowTwoLineDialog(dialogPrefabName, ExlTableSet.LookupText(FirstRunTitleTextId), ExlTableSet.LookupText(FirstRunBodyTextId),
                              FirstRunConfirmMessage, FirstRunCloseMessage);
        }

        // A two-line dialog of the panel's prefabs in front of the panel, its buttons answering here;
        // nothing without the prefab.
        void ShowTwoLineDialog(string prefabName, string title, string body, string confirmMessage, string cancelMessage)
        {
            var prefab = SignInAssets.LoadPrefab(prefabName);
            if (prefab == null)
                return;
            GameObject instance = UIKitTools.AddChild(GameObjectGetter(), prefab);
            instance.transform.LocalPositionSetter(new Vector3(0f, 0f, -50f));
            var dialog = instance.GetComponent(typeof(TwoLineDialog)) as TwoLineDialog;
            if (dialog != null)
                dialog.Setup(title, body, GameObjectGetter(), confirmMessage, cancelMessage);
        }

        // No statistics report leaves this client: reports to third parties are off.
        public void ReportAndOpenStart() { OpenStartWindow(); }

        public void OpenStartWindow()
        {
            if (startWindow == null)
                return;
            startWindow.Open();
            Hub.signInStage = GameEventHub.SignedInStage;
            if (introSequence != null && ClientConfig.GetInt(QuickStartKey) == 1)
                introSequence.Play(step => { });
        }

        public void QuitGame(string text)
        {
            Debug.LogMessage(LogPrefix + "quit: " + text);
            GlobalController.quit();
        }

        static LoginSettings Account { get { return Singleton<LoginSettings>.instance; } }

        static bool IsTicked(Component tick) { return tick != null && tick.GameObjectGetter().active; }

        static string LabelText(UITextWidget label) { return label != null ? label.GetText() ?? string.Empty : string.Empty; }

        static void SetObjectActive(GameObject target, bool active)
        {
            if (target != null)
                target.active = active;
        }
    }
}
