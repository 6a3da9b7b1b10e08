// The marker of a menu button, lit while anything can be claimed: grants by key, the three grant
// collections, the bonus list, the stage preview list or a per-level reward not yet claimed. The
// button's icon and click message follow the bonus holder's done flag.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Net;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Activity
{
    public class GrantBadge : MonoBehaviour
    {
        public const string OpenSprite = "badge bonus";
        public const string DoneSprite = "badge grant";
        public const string OpenMessage = "OnOpen";
        public const string DoneMessage = "HideMarker";

        public GameObject marker;
        public UIImageWidget icon;
        public List<BonusItem> bonusList = new List<BonusItem>();
        public UINotifySender button;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        public void Subscribe()
        {
            BonusQuery.Ask(BonusQuery.Claimable);
            RefreshIcon();
            GameEventHub hub = Hub;
            hub.BonusListReceived += OnBonusList;
            hub.GrantMapReceived += OnGrantMap;
            hub.GrantEventA += OnGrantEventA;
            hub.GrantEventB += CheckGrantLists;
            hub.IdGrantsChanged += OnCollectionsChanged;
            hub.KeyedGrantsChanged += OnCollectionsChanged;
            hub.BonusCleared += OnBonusCleared;
            hub.PairGrantsChanged += OnCollectionsChanged;
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.BonusListReceived -= OnBonusList;
            hub.GrantMapReceived -= OnGrantMap;
            hub.GrantEventA -= OnGrantEventA;
            hub.GrantEventB -= CheckGrantLists;
            hub.IdGrantsChanged -= OnCollectionsChanged;
            hub.KeyedGrantsChanged -= OnCollectionsChanged;
            hub.BonusCleared -= OnBonusCleared;
            hub.PairGrantsChanged -= OnCollectionsChanged;
        }

        void LightMarker()
        {
            if (marker != null && !marker.activeSelf)
                marker.SetActive(true);
        }

        // Something to claim: the open icon and message, the marker lit. Done: the other icon and
        // message, and the claimable bonuses asked for (only when their state is unknown).
        public void RefreshIcon()
        {
            Transform parent = icon != null ? icon.TransformGetter().parent : null;
            button = parent != null ? parent.GameObjectGetter().GetComponent<UINotifySender>() : null;
            if (Hub.bonusHolder.doneFlag == 0)
            {
                WidgetSetters.Sprite(icon, OpenSprite);
                if (button != null)
                    button.functionName = OpenMessage;
                LightMarker();
                return;
            }
            WidgetSetters.Sprite(icon, DoneSprite);
            if (button != null)
                button.functionName = DoneMessage;
            BonusQuery.Ask(BonusQuery.Claimable);
        }

        public void CheckBonusList()
        {
            BonusHolder holder = Hub.bonusHolder;
            if (holder.count != 0 && holder.doneFlag == 0)
                LightMarker();
        }

        public void CheckGrantLists()
        {
            if (Hub.grantMap.CountClaimable() > 0 && marker != null)
                marker.SetActive(true);
        }

        public void CheckPreviewList()
        {
            List<StageItem> first = Hub.stageEventHolder.FirstList;
            if (first != null && first.Exists(item => item != null && item.state == 1))
                LightMarker();
        }

        // A level reached whose bit of counter 14 is not set (bit L - 1 for level L, up to the
        // level table's rows less one).
        public void CheckLevelBits()
        {
            string bits = Convert.ToString(Hub.GetPlayerCount(GameEventHub.ClaimedLevelBitsCounter), 2);
            ExlTable levels = ExlTableSet.ConfigTable067;
            int n = (levels != null ? levels.RowCount : 0) - 1;
            int level = Hub.Player != null ? Hub.Player.Field3 : 0;
            for (int i = 0; i < n; i++)
            {
                if (level < i + 1)
                    continue;
                bool set = i < bits.Length && bits[bits.Length - i - 1] != '0';
                if (!set)
                    LightMarker();
            }
        }

        void CheckAll()
        {
            CheckBonusList();
            CheckGrantLists();
            CheckPreviewList();
            CheckLevelBits();
        }

        public void OnBonusList(int type, List<BonusItem> list, List<socket_struct.StructReward> rewards, int value)
        {
            if (type == 0)
            {
                bonusList = list ?? new List<BonusItem>();
                if (marker != null)
                    marker.SetActive(false);
                if (Hub.grantMap.AnyClaimable() || Hub.AnyGrantHeld())
                    LightMarker();
            }
            CheckAll();
        }

        public void OnGrantMap(GrantMap map)
        {
            if (map != null && map.AnyClaimable())
                LightMarker();
        }

        public void OnGrantEventA()
        {
            if (Hub.grantMap.AnyClaimable())
                LightMarker();
            CheckBonusList();
            CheckGrantLists();
            CheckPreviewList();
        }

        public void OnCollectionsChanged(object unused)
        {
            if (Hub.AnyGrantHeld())
                LightMarker();
        }

        public void OnBonusCleared()
        {
            bonusList = new List<BonusItem>();
            OnBonusList(0, bonusList, null, 0);
        }

        public void OnOpen() { MsgSender.Send10504(); }

        public void HideMarker()
        {
            if (marker != null)
                marker.SetActive(false);
        }
    }
}
