// A panel of the town and menu scenes that leads to the panels it is wired to: forward and back,
// with a slide, a closing sequence and the objects that follow it; after every change the main
// menu's badges are refreshed. It also carries the buttons and timers of the connection-lost panel:
// reconnect (the waiting mask for 30 s and, when no login-ready has come within 5 s, reminder text
// 36), sign in again, quit. A delayed intro runs once per showing.
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Menu
{
    public class PopupPanel : MonoBehaviour
    {
        public const string LeaveSceneName = GameEventHub.HomeSceneName;
        public const string NoticeParentName = ScreenNames.InterfaceRoot;
        public const string WaitingScreenName = "WaitingScreen";
        public const string NetworkStateName = "NetworkState";
        public const string ReconnectPanelName = "ReconnectPanel";
        public const int ReminderTextId = 36;
        public const float ReconnectWaitSeconds = 30f;
        public const float ReminderSeconds = 5f;

        public PopupPanel defaultReturnPanel;
        public PopupPanel nextPanel;
        public PopupPanel returnPanel;
        public PopupPanel savedReturnPanel;
        public SlidingMenuPanel slider;
        public List<GameObject> extraObjects = new List<GameObject>();
        public List<GameObject> followers = new List<GameObject>();
        public SequencePlayer closeSequence;
        public List<SequencePlayer> introSequences = new List<SequencePlayer>();
        public float introDelay;
        public bool hideAfterSlide = true;
        public int introMode;
        public float introElapsed;
        public bool introDone;
        public bool reconnectPending;
        public float reconnectCountdown = ReminderSeconds;
        public bool firstShow = true;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void OnEnable() { Subscribe(); }

        public void OnDisable() { Unsubscribe(); }

        public void Update() { Step(Time.deltaTime); }

        public void Show(bool shown)
        {
            introElapsed = 0f;
            introDone = false;
            GameObjectGetter().SetActiveRecursively(shown);
            if (slider != null)
            {
                slider.SetShown(false);
                slider.GameObjectGetter().active = false;
            }
            SetFollowers(shown);
        }

        public void SetFollowers(bool shown)
        {
            foreach (GameObject follower in followers)
                if (follower != null && follower.active != shown)
                    follower.SetActiveRecursively(shown);
        }

        public void HideExtras()
        {
            foreach (GameObject extra in extraObjects)
                if (extra != null)
                    extra.SetActiveRecursively(false);
        }

        public bool IsShown() { return GameObjectGetter().active; }

        public void SlideOut()
        {
            if (slider != null)
            {
                slider.onSynced = OnSlideDone;
                slider.SlideToA();
            }
            HideExtras();
        }

        public void SlideBack()
        {
            if (slider != null)
            {
                slider.onSynced = OnSlideDone;
                slider.SlideToB();
                Hub.LoginReady -= OnLoginReady;
            }
            HideExtras();
        }

        public void OnSlideDone()
        {
            if (hideAfterSlide)
                Show(false);
            else if (!IsShown())
                Show(true);
            BadgeMenu.RefreshBadges();
        }

        public void GoNextNotify()
        {
            MsgSender.Send10107();
            GoNext();
        }

        public void GoNextMarked()
        {
            Hub.chainMarked = true;
            GoNext();
        }

        public void GoNext()
        {
            SlideOut();
            if (closeSequence != null)
                PlayClose(OnCloseToNextDone);
            else if (nextPanel != null)
                nextPanel.Show(true);
        }

        public void OnCloseToNextDone(bool ok)
        {
            Show(false);
            if (ok && nextPanel != null)
                nextPanel.Show(true);
            BadgeMenu.RefreshBadges();
        }

        public void ShowNext()
        {
            SlideOut();
            if (nextPanel != null)
                nextPanel.Show(true);
            BadgeMenu.RefreshBadges();
        }

        public void GoBack()
        {
            SlideBack();
            if (closeSequence != null)
                PlayClose(OnCloseToReturnDone);
            else
            {
                if (returnPanel != null)
                    returnPanel.Show(true);
                BadgeMenu.RefreshBadges();
            }
        }

        public void OnCloseToReturnDone(bool ok)
        {
            Show(false);
            if (ok && returnPanel != null)
                returnPanel.Show(true);
            BadgeMenu.RefreshBadges();
        }

        public void ShowReturn()
        {
            SlideBack();
            if (returnPanel != null)
                returnPanel.Show(true);
            BadgeMenu.RefreshBadges();
        }

        // The closing sequence reports each step reached; the last one completes it.
        void PlayClose(System.Action<bool> done)
        {
            SequencePlayer sequence = closeSequence;
            sequence.Play(step =>
            {
                if (sequence.steps == null || step >= sequence.steps.Length)
                    done(true);
            });
        }

        public void StartIntroSequences()
        {
            foreach (SequencePlayer sequence in introSequences)
                if (sequence != null)
                    sequence.Play(null);
        }

        public void LeaveToScene()
        {
            HideExtras();
            GameEventHub.LoadLevel(LeaveSceneName);
        }

        public void EnterGame() { MsgSender.Send10104(); }

        public void Reconnect()
        {
            WaitMask.Show(ReconnectWaitSeconds, false);
            var marker = NamedObjects.Component<NetworkStateMarker>(NetworkStateName);
            if (marker != null)
                marker.flag = false;
            ServerLink.Reconnect(ServerAddressConfig.SelectedHost, ServerAddressConfig.SelectedPort, null);
            if (reconnectPending)
                return;
            reconnectPending = true;
            reconnectCountdown = ReminderSeconds;
        }

        public void SignInAgain()
        {
            if (Hub.pendingList != null)
                Hub.pendingList.Clear();
            Hub.pendingList = null;
            Hub.netClient.Disconnect();
            Hub.ResetState();
            ServerLink.Reconnect(ServerAddressConfig.SelectedHost, ServerAddressConfig.SelectedPort, null);
        }

        public void Quit() { GlobalController.quit(); }

        public void Subscribe()
        {
            Hub.LoginReady -= OnLoginReady;
            Hub.LoginReady += OnLoginReady;
        }

        public void Unsubscribe()
        {
            reconnectPending = false;
            Hub.LoginReady -= OnLoginReady;
        }

        public void OnLoginReady(bool ignored)
        {
            reconnectPending = false;
            Hub.currentScene = GameEventHub.SignedInAgainState;
            firstShow = false;
            if (GameObjectGetter().name != ReconnectPanelName)
                return;
            bool empty = PendingListEmpty();
            if (empty)
            {
                savedReturnPanel = returnPanel;
                returnPanel = defaultReturnPanel;
            }
            else if (savedReturnPanel != null)
                returnPanel = savedReturnPanel;
            if (empty && !Hub.chainMarked)
                GoBack();
        }

        static bool PendingListEmpty()
        {
            if (Hub.pendingList != null)
                foreach (object entry in Hub.pendingList)
                    if (entry != null)
                        return false;
            return true;
        }

        // One frame: the delayed intro, then the reconnection's reminder.
        public void Step(float deltaTime)
        {
            if (!introDone)
            {
                introElapsed += deltaTime;
                if (introElapsed > introDelay)
                {
                    if (introMode == 0 && slider != null)
                        slider.Open();
                    else if (introMode == 1)
                        StartIntroSequences();
                    introDone = true;
                }
            }
            if (!reconnectPending)
                return;
            reconnectCountdown -= deltaTime;
            if (reconnectCountdown > 0f)
                return;
            reconnectPending = false;
            GameObject noticeParent = GameObject.Find(NoticeParentName);
            if (noticeParent != null)
                new Toast().Show(ExlTableSet.GetText(ReminderTextId), noticeParent);
            GameObject waitingScreen = GameObject.Find(WaitingScreenName);
            WidgetSetters.ActiveTree(waitingScreen, false);
        }
    }
}
