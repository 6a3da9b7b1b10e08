// The entry scene's script: connects to the gateway and asks it for the game server's address
// (10103), loads the main interface, plays the intro and loads the remembered account. Once the
// gateway has answered it marks the hub and shows a start window; until then it retries every
// 5 seconds, telling the player from the first retry on which server it waits for, and after the
// third says that the server does not answer and what to do; the notice's button starts over. Each attempt closes the link first: a connect while a socket exists does nothing.
// The main interface waits inactive until the player has entered the game (the enter-game snapshot,
// 10110): before that its menus would open windows of a game not yet entered.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Assets;
using GameScripts.Audio;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public class EntryScene : MonoBehaviour
    {
        public const string MainPrefabName = "ui/signin/main interface";
        public const string FallbackPrefabPath = "ui/signin/main interface";
        public const string MainInstanceName = GuidePopUpManager.MainInterfaceName;
        public const string MusicClipName = "entry music";
        // Lines of the notice's width.
        public const string WaitingText = "Waiting for the game server\nat {0}:{1}.\nOK tries again at once.";
        public const string NoServerText = "No answer from the game server\nat {0}:{1}.\nStart it, then press OK.";

        public StartWindow firstWindow;
        public StartWindow secondWindow;
        public SequencePlayer introSequence;
        public MusicPlayer musicPlayer;
        public string mainPrefabName = MainPrefabName;

        public static float retryTimer;
        public static float retryPeriod = 5.0f;
        public static int retriesDone;
        public static int maxRetries = 3;

        readonly MainThreadSignal connected = new MainThreadSignal();
        bool subscribed;
        bool gameEntered;
        GameObject mainInterface;
        GameObject serverNotice;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The instance of the main interface, once loaded (inactive until the game is entered).
        public GameObject MainInterface { get { return mainInterface; } }

        public void Start() { SetUp(); }

        public void OnDestroy() { TearDown(); }

        public void Update() { Step(Time.deltaTime); }

        // One frame: the connection's completion, then the retry clock.
        public void Step(float deltaTime)
        {
            if (connected.Take())
                OnGatewayConnected();
            TickGatewayRetry(deltaTime);
        }

        public void SetUp()
        {
            if (Hub.gatewayAnswered)
                OnGatewayReply();
            else
            {
                ConnectGateway();
                retryTimer = retryPeriod;
                retriesDone = 0;
            }
            LoadMainInterface();
            if (introSequence != null)
                introSequence.Play(null);
            LoginPrefs.Load();
            Hub.Signal037 += OnGatewayReply;
            Hub.Signal173 += OnGameEntered;
            subscribed = true;
        }

        public void TearDown()
        {
            if (!subscribed)
                return;
            Hub.Signal037 -= OnGatewayReply;
            Hub.Signal173 -= OnGameEntered;
            subscribed = false;
        }

        public void TickGatewayRetry(float deltaTime)
        {
            if (Hub.gatewayAnswered || retriesDone >= maxRetries)
                return;
            retryTimer -= deltaTime;
            if (retryTimer > 0f)
                return;
            ConnectGateway();
            retryTimer = retryPeriod;
            retriesDone += 1;
            if (retriesDone == 1 || retriesDone == maxRetries)
                ShowServerNotice(retriesDone < maxRetries ? WaitingText : NoServerText);
        }

        void ShowServerNotice(string text)
        {
            HideServerNotice();
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root != null)
                serverNotice = new Toast().ShowAt(string.Format(CultureInfo.InvariantCulture, text, ServerAddressConfig.LoginHost,
                                                                ServerAddressConfig.LoginPort), root, RetryGateway, Toast.NoDepth);
        }

        void HideServerNotice()
        {
            if (serverNotice != null)
                TarnuEngine.Object.DestroyNoDelay(serverNotice);
            serverNotice = null;
        }

        // The failure notice's button: the retry cycle starts again.
        public void RetryGateway()
        {
            ConnectGateway();
            retryTimer = retryPeriod;
            retriesDone = 0;
        }

        // The connection is up: the gateway is asked for the game server.
        public void OnGatewayConnected() { MsgSender.Send10103(); }

        public void OnGatewayReply()
        {
            Hub.gatewayAnswered = true;
            HideServerNotice();
            if (secondWindow != null && Hub.secondWindowWanted)
            {
                secondWindow.Show(true);
                if (firstWindow != null)
                    firstWindow.Show(false);
            }
            else if (firstWindow != null)
                firstWindow.Show(true);
        }

        public void PlayEntryMusic()
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            AudioClip clip = loader != null ? loader.LoadAudioClip(MusicClipName) : Resources.LoadByPath(MusicClipName) as AudioClip;
            if (clip != null && musicPlayer != null)
                musicPlayer.Play(clip, true);
        }

        public void StopEntryMusic()
        {
            if (musicPlayer != null)
                musicPlayer.Stop();
        }

        void ConnectGateway()
        {
            connected.Clear();
            ServerLink.Reconnect(ServerAddressConfig.LoginHost, ServerAddressConfig.LoginPort, connected.Raise);
        }

        void LoadMainInterface()
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            if (loader == null)
                OnMainInterfaceLoaded(null);
            else
                loader.LoadBundles(new List<string> { mainPrefabName }, OnMainInterfaceLoaded, mainPrefabName, false, false);
        }

        // The prefab from the loaded bundle, else from the resources; nothing when neither has it.
        public void OnMainInterfaceLoaded(object ignored)
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            var prefab = (loader != null ? loader.Load(mainPrefabName, null, true, typeof(GameObject), false) : null) as GameObject;
            if (prefab == null)
                prefab = Resources.LoadByPath(FallbackPrefabPath) as GameObject;
            if (prefab == null)
                return;
            var instance = Clone(prefab) as GameObject;
            if (instance == null)
                return;
            instance.name = MainInstanceName;
            mainInterface = instance;
            instance.SetActive(gameEntered);
        }

        // The player is in the game: the main interface comes up.
        public void OnGameEntered()
        {
            gameEntered = true;
            WidgetSetters.Active(mainInterface, true);
        }
    }
}
