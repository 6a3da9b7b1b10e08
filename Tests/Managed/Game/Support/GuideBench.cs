// The screen bench for the guide on screen: the player "Ayla" at level 5, the guide manager
// initialised on a fixture guide of the test's own steps (and its marker, talk and NPC tables), the
// main interface object with its relay and the sample's guide layer loaded under it, and a target
// object for the named steps. The tables, the manager's state and the objects go with the bench.
using System;
using System.Reflection;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using GameScripts.Screens.Guides;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public sealed class GuideBench : IDisposable
    {
        public const string LayerPrefab = "ui/guides/guide layer";
        public const string TargetName = "GuideTarget";
        public const int TalkId = 500;
        public const int Speaker = 3;
        public const string PortraitPath = "icons/sword";
        public const int PlayerLevel = 5;
        public static readonly string[] PopUpColumns = { "id", "nextId", "kind", "key", "targetPath", "value5", "value6", "value7", "value8", "extra" };
        public static readonly string[] MarkerColumns = { "id", "questId", "action", "objectName", "hint" };

        public readonly ScreenBench bench = new ScreenBench();
        public readonly GameObject main;
        public readonly MainInterfaceRelay relay;
        public readonly GameObject target;
        readonly GameObject stepLayer;
        readonly ExlTable previousPopUps = Tables.configTable041, previousMarkers = Tables.configTable049;
        readonly ExlTable previousNpcs = Tables.configTable036, previousTalks = Tables.configTable071;
        readonly GameCopyCatalog previousCatalog = Hub.gameCopyCatalog;

        static ExlTableSet Tables { get { return Singleton<ExlTableSet>.instance; } }
        public static GameEventHub Hub { get { return ScreenBench.Hub; } }
        public static GuidePopUpManager Guides { get { return Hub.guidePopUpManager; } }

        // The fixture guide. 10 points at the target with bubble 1 and keeps its frame; 11 and 12 place
        // the fixed area left and right; 13 waits for the roster; 14 is a talk over the target, 15
        // the speech bubble's talk; 20 points at a target that is not there.
        public static object[][] Steps()
        {
            return new[]
            {
                Step(10, 11, 2, 1, TargetName, 1, "Tap the target"),
                Step(11, 12, 5, 2, GuideMask.NameLeft, 0, "Left"),
                Step(12, 13, 5, 3, GuideMask.NameRight, 0, "Right"),
                Step(13, -1, 5, 0, GuideMask.NameAwait, 0, ""),
                Step(14, 15, 1, TalkId, TargetName, 0, ""),
                Step(15, -1, 1, GuideTalkDialog.BubbleTalkId, "", 0, ""),
                Step(20, -1, 2, 1, "NoSuchTarget", 0, ""),
            };
        }

        static object[] Step(int id, int next, int kind, int key, string target, int keepFrame, string text)
        {
            return new object[] { id, next, kind, key, target, keepFrame, 4, 6, 8, text };
        }

        public GuideBench(params object[][] markers)
        {
            Hub.gameCopyCatalog = new GameCopyCatalog();
            Hub.selfInfo = new SocketStruct102 { Field2 = TownBench.PlayerName, Field3 = PlayerLevel };
            Tables.configTable041 = RewardWidgets.Table(PopUpColumns, Steps());
            Tables.configTable049 = RewardWidgets.Table(MarkerColumns, markers);
            ExlColumnIndexes.Resolve(41);
            ExlColumnIndexes.Resolve(49);
            TownBench.SetNpcs(TownBench.Npc(Speaker, 1, ""));
            Tables.configTable036.rows[0].cells[Array.IndexOf(TownBench.NpcColumns, "portrait")] = PortraitPath;
            TownBench.SetTalks(new object[] { TalkId, "{3}Hello there.{-1}Still me.{0}I see.", "" },
                               new object[] { GuideTalkDialog.BubbleTalkId, "A bubble's text", "" });
            Guides.Initialise();
            target = bench.Child(TargetName);
            target.AddComponentOfType<GuideMessageLog>();
            main = bench.Child(GuidePopUpManager.MainInterfaceName);
            relay = main.AddComponentOfType<MainInterfaceRelay>();
            relay.guideLayerPrefab = LayerPrefab;
            relay.LoadGuideLayer();
            stepLayer = GameObject.Find(GuideMask.FixedAreaName);
            stepLayer.AddComponentOfType<GuideMessageLog>();
            ScriptedInput.Frame();
        }

        public GuideMask Mask { get { return relay.mask; } }
        public GuideTalkDialog Talk { get { return relay.talkDialog; } }
        public GuidePointer Pointer { get { return relay.mask.pointer; } }

        public static GuideMessageLog Log(GameObject holder) { return holder.GetComponent<GuideMessageLog>(); }
        public GuideMessageLog StepLayerLog { get { return Log(stepLayer); } }

        public void Dispose()
        {
            Guides.Reset();
            Guides.currentGuideId = -1;
            Guides.highlightValue = 0;
            Guides.guideWindowOpen = false;
            Hub.deferredPopup.waiting = false;
            Tables.configTable041 = previousPopUps;
            Tables.configTable049 = previousMarkers;
            Tables.configTable036 = previousNpcs;
            Tables.configTable071 = previousTalks;
            ExlColumnIndexes.Resolve(41);
            ExlColumnIndexes.Resolve(49);
            PlayerRoster.current = null;
            Hub.selfInfo = null;
            bench.Dispose();
            Hub.gameCopyCatalog = previousCatalog;
            // The handlers the tests added to the guide manager's events go too.
            foreach (FieldInfo field in typeof(GuidePopUpManager).GetFields(BindingFlags.Instance | BindingFlags.NonPublic))
                if (typeof(Delegate).IsAssignableFrom(field.FieldType))
                    field.SetValue(Guides, null);
        }
    }

    // The messages an object of a guide test received, in order.
    public class GuideMessageLog : MonoBehaviour
    {
        public readonly System.Collections.Generic.List<string> received = new System.Collections.Generic.List<string>();
        public readonly System.Collections.Generic.List<object> arguments = new System.Collections.Generic.List<object>();
        // The frame of each message received.
        public readonly System.Collections.Generic.List<int> frames = new System.Collections.Generic.List<int>();

        void Record(string message, object argument)
        {
            received.Add(message);
            arguments.Add(argument);
            frames.Add(Time.frameCount);
        }

        public void OnClick() { Record(UIMessages.ClickMessage, null); }
        public void OnPress(bool pressed) { Record(UIMessages.PressMessage, pressed); }
        public void OnGuideLeftTap() { Record(GuideMask.LeftTapMessage, null); }
        public void OnGuideRightTap() { Record(GuideMask.RightTapMessage, null); }
        public void ShowBadge(string name) { Record(MainInterfaceRelay.ShowBadgeMessage, name); }
    }
}
