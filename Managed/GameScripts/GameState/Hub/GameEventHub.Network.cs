// The hub's side of the network: one-time start-up (message handlers, tables, state reset, link
// listener), the per-frame pump, the reaction to the link's status, and the server time.
using System;
using System.Globalization;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int ConnectionTextId = 36;
        // Shown when the text table has no line for the connection notice.
        public const string ConnectionFallbackText = "The connection to the server changed.";
        const string StatusLogText = "Network status {0} for {1}:{2} in scene {3}";
        public const string LinkDownText = "Not sent: the game is reconnecting.";
        // The scene number while a lost link of the game is being brought back.
        public const int LinkLostScene = -1;

        // Runs once: a later call (the battle scripts call it too) returns at once, so there is one
        // dispatcher and one status listener. A failing table load reaches the caller and leaves
        // the hub uninitialised.
        public bool Initialise()
        {
            if (initialised)
                return true;
            InstallHandlersAndLoadTables();
            ResetState();
            netClient.AddStatusListener(OnConnectionStatus);
            netClient.refusedWhileDown = OnRequestRefusedWhileDown;
            initialised = true;
            return true;
        }

        public void InstallHandlersAndLoadTables()
        {
            netClient.SetMessageHandler(new MsgDispatcher());
            Singleton<ExlTableSet>.instance.LoadAll();
            Singleton<XmlConfigSet>.instance.LoadAll();
        }

        // Once per frame on the main thread.
        public void Update()
        {
            netClient.Update();
            serverClock.Update();
            if (IsInGameScene() && sceneTicker != null)
                sceneTicker.Update();
            if (IsInGameScene())
                TickGameDataRecords();
            pendingNotice.Tick();
            pendingPlayerRequest.ShowWhenFree();
        }

        // True in every scene but the sign-in scene (0) and -1.
        public bool IsInGameScene() { return currentScene != 0 && currentScene != -1; }

        public void ReportConnectionFailure(string reason) { netClient.ReportFailure(reason); }

        public void SetConnectionStatusMuted(bool muted) { netClient.SetStatusMuted(muted); }

        public NetState GetConnectionState() { return netClient != null ? netClient.GetState() : NetState.Idle; }

        public void OnConnectionStatus(NetState state, string host, ushort port)
        {
            Debug.LogMessage(string.Format(CultureInfo.InvariantCulture, StatusLogText, (int)state, host, port, SceneName(currentScene)));
            string text = ExlTableSet.GetTextOr(ConnectionTextId, ConnectionFallbackText);
            InvokeTextMessage(0, text, 2);
            if (state != NetState.Failed)
                return;
            StageResultReport.OnLinkLost();
            if (currentScene == 0)
            {
                // No further notices until the next connect unmutes the link.
                netClient.SetStatusMuted(true);
            }
            else if (connectionLostShown)
                return;
            InvokeConnectionLost();
        }

        // A request of the game while its lost link is being brought back: the player is told so.
        public void OnRequestRefusedWhileDown(int messageId)
        {
            if (currentScene == LinkLostScene)
                InvokeTextMessage(0, LinkDownText, 2);
        }

        static string SceneName(int scene) { return Enum.GetName(typeof(SceneNumber), scene) ?? scene.ToString(CultureInfo.InvariantCulture); }

        // Milliseconds of server time since the clock's epoch, truncated toward zero.
        public static long GetServerTimeMs()
        {
            return ClockSync.GetServerTicksSinceEpoch(Singleton<GameEventHub>.instance.serverClock.GetClock()) / ClockSync.TicksPerMs;
        }

        public static AudioClip GetCachedAudioClip(string name)
        {
            AudioClip clip;
            return audioClipCache != null && name != null && audioClipCache.TryGetValue(name, out clip) ? clip : null;
        }

        // The quit path, on the main thread: empties the clip cache, closes the link and drops the
        // client with its reader.
        public void Shutdown()
        {
            if (audioClipCache != null)
            {
                audioClipCache.Clear();
                audioClipCache = null;
            }
            if (netClient == null)
                return;
            netClient.Disconnect();
            netClient.DetachReader();
            netClient = null;
        }
    }

    // The scene numbers the game names.
    public enum SceneNumber
    {
        Loading = -10,
        Start = -1,
        SignIn = 0
    }
}
