// The game's central state object: the network client every request goes through, the signed-in
// player's models, the lists and values server messages deliver, the chat log, the scene
// bookkeeping, shared static values and its events (generated from HubEventTable.txt). One instance
// for the run, held by Singleton<GameEventHub>.
using System.Collections;
using System.Collections.Generic;
using System.Runtime.Serialization;
using GameScripts.Audio;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Guides;
using GameScripts.GameData.Items;
using GameScripts.GameData.Quests;
using GameScripts.Net;
using GameScripts.Overlays;
using TarnuEngine;

namespace GameScripts.GameState
{
    // A server group of the server list: its number, name, badge count and servers.
    public class ServerGroup
    {
        public int groupId;
        public string name;
        public int badgeCount;
        public List<socket_struct.StructServerInfo> servers = new List<socket_struct.StructServerInfo>();
    }

    // A keyed counter of the hub: (key, value).
    public class KeyedCount
    {
        public int key;
        public int value;
    }

    public partial class GameEventHub
    {
        public List<int> intListA;
        public List<ServerGroup> serverGroups;
        public string serverListTextA;
        public string serverListTextB;
        public List<object> listA;
        public object refA;
        public List<KeyedCount> playerCounts;
        public List<KeyedCount> dayCounts;
        public object refB, refC, refD;
        public List<object> listD, listE, listF;
        public object refE, refF;
        public string targetSceneName;
        public GuidePopUpManager guidePopUpManager;
        public ModelA modelA;
        public ModelB modelB;
        public ItemWorkbench modelC;
        public ModelD modelD;
        public ModelE modelE;
        public ModelF modelF;
        public ModelG modelG;
        public ModelH modelH;
        public ListHolder listG;
        public ModelI modelI;
        public ModelJ modelJ;
        public ModelK modelK;
        public ModelL modelL;
        public string lastNoticeText;
        public LongQuad longQuad;
        public ArrayList chatLog;
        public ModelM modelM;
        public ContractHolder contractHolder;
        public List<object> listH, listI;
        public Component refG;
        public ProgressBoard modelU;
        public MessageModelA messageModelA;
        public ModelN modelN;
        public MessageModelB messageModelB;
        public ModelO modelO;
        public MessageModelC messageModelC;
        public EntryListModel entryListModel;
        public LimitRecord limitRecord;
        // The record catalog (recordCatalog, GetRecordCatalog): the quest manager's id lists.
        public QuestManager questManager;
        public CurrentCopy currentCopy;
        public GameCopyCatalog gameCopyCatalog;
        public SceneTicker sceneTicker;
        public ModelR modelR;
        public object selfInfo;
        public ICollection refH;
        public ModelX modelX;
        // Game data: items. The map and the inventory are made anew by ResetState; the
        // expiring-item watch lives as long as the hub.
        public ClientItemMap clientItemMap;
        public Inventory inventory;
        public ExpiringItemWatch expiringItemWatch;
        public ServerClock serverClock;
        public NetClient netClient;
        public ModelV modelV;
        public object refI, refJ;
        public KeyedListModel keyedListModel;
        public ModelS modelS;
        public ModelT modelT;
        public ModelW modelW;
        public ListBuilder listBuilder;
        public List<int> intListB;

        public int previousScene;
        public int currentScene;
        public int intA;
        public bool flagA;
        public int intB;
        public int intC;
        public bool flagB;
        public bool keepSelfInfo;
        public bool flagC;
        public int intD;
        public bool flagD;
        public int pendingRewardCopyId;
        public long countdownValue;
        public float floatA;
        public int intH, intI, intJ, intK, intL, intM, intN;
        public long eventLongValue;
        public int intO;
        public long serverListId64;
        public bool initialised;

        public static bool connectionLostShown;
        public static bool battleReturnArmed, homeEntryPending;
        public static bool staticFlagD, staticFlagE, staticFlagF;
        public static int staticIntA, staticIntB, staticIntC;
        public static int staticIntD;
        public static bool staticFlagG;
        public static Dictionary<string, AudioClip> audioClipCache;
        public static SharedModel sharedModel;
        public static int staticIntE;
        public static float staticScale;
        public static int staticIntF;
        public static int staticIntG;
        public static int staticIntH;
        public static long staticLongA, staticLongB;
        public static int staticIntI;
        public static int staticIntJ;
        public static int staticIntK, staticIntL;
        public static bool staticFlagH;
        public static bool staticFlagI, staticFlagJ;
        public static long staticLongC;
        public static int staticIntM;
        public static bool staticFlagK;
        public static int staticIntN, staticIntO, staticIntP;
        public static int staticIntQ;
        public static int staticIntR, staticIntS, staticIntT;
        // The sign-in flags: another account signed in, a return to sign in, a return after signing out.
        public static bool accountSwitchPending, loginReturnPending, logoutReturnPending;

        // The hub's StaticInit.
        static GameEventHub()
        {
            connectionLostShown = false;
            battleReturnArmed = false;
            homeEntryPending = false;
            staticFlagD = staticFlagE = staticFlagF = false;
            staticIntA = staticIntB = staticIntC = -1;
            staticIntD = 1;
            staticFlagG = false;
            audioClipCache = null;
            InstallClipStore();
            SpeechBubble.serverClock = GetServerTimeMs;
            sharedModel = new SharedModel();
            staticIntE = 0;
            staticScale = 1.0f;
            staticIntF = 0;
            staticIntG = 20;
            staticIntH = 0;
            staticLongA = staticLongB = 0;
            staticIntI = -1;
            staticIntJ = 0;
            staticIntK = staticIntL = 1;
            staticFlagH = true;
            staticFlagI = staticFlagJ = false;
            staticLongC = 0;
            staticIntM = -1;
            staticFlagK = false;
            staticIntN = staticIntO = staticIntP = 0;
            staticIntQ = -1;
            staticIntR = staticIntS = staticIntT = 0;
        }

        public GameEventHub()
        {
            MusicCommand += MusicPlayer.Command;
            intListA = new List<int>();
            intC = 1;
            serverListTextA = "";
            serverListTextB = "";
            listA = new List<object>();
            intD = -1;
            playerCounts = new List<KeyedCount>();
            dayCounts = new List<KeyedCount>();
            listD = new List<object>();
            listE = new List<object>();
            listF = new List<object>();
            guidePopUpManager = new GuidePopUpManager();
            expiringItemWatch = new ExpiringItemWatch();
            lastNoticeText = "";
            chatLog = new ArrayList();
            modelM = new ModelM();
            contractHolder = new ContractHolder { list = new List<object>() };
            listH = new List<object>();
            listI = new List<object>();
            modelU = Uninitialised<ProgressBoard>();
            messageModelA = new MessageModelA();
            modelN = new ModelN();
            messageModelB = new MessageModelB { text = MessageModelB.FixedText };
            modelO = Uninitialised<ModelO>();
            modelO.text = "";
            messageModelC = new MessageModelC();
            limitRecord = new LimitRecord();
            questManager = new QuestManager();
            serverClock = new ServerClock(ticks => MsgSender.SendClientTime(ticks));
            netClient = new NetClient();
            modelV = Uninitialised<ModelV>();
            keyedListModel = new KeyedListModel();
            modelS = new ModelS();
            modelT = new ModelT { text = "" };
            modelW = new ModelW();
            listBuilder = Uninitialised<ListBuilder>();
            intListB = new List<int>();
            FollowStorageBag();
        }

        // A model made on its first use: the models no message or event needs before then wait for
        // it, so start-up builds only what it touches; a reset drops one to be made anew.
        static T Made<T>(ref T slot) where T : class, new() { return slot ?? (slot = new T()); }

        // An object whose constructor has not run: every member zero or null.
        static T Uninitialised<T>() { return (T)FormatterServices.GetUninitializedObject(typeof(T)); }

        // The hub's Finalize. The collector may run this on its own thread: it only drops references. The quit path
        // closes the link on the main thread (Shutdown).
        ~GameEventHub()
        {
            audioClipCache = null;
            netClient = null;
        }
    }
}
