// The screen on which the player chooses one of four draw kinds before the draw board opens: it asks
// for the entrance information and shows its info text; a kind button stores the kind and asks for
// its draw information, whose arrival opens the draw board in the entrance's place (the board is a
// window over the town, opened through the window stack). While the hub's timed event runs, the
// layout is the wide one with an extra decoration.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Windows;
using GameScripts.Widgets;
using TarnuEngine;
using socket_struct;
using UIKit;

namespace GameScripts.Screens.Draw
{
    public class DrawEntrancePanel : MonoBehaviour
    {
        public const string BoardSceneName = "ui/growth/draw board";
        public const string InfoKey = "info";
        public const float WaitSeconds = 10f;
        // The frames stand within the interface's 480 units of width (the whole screen's at 4:3),
        // the inner one a little inside the outer one.
        public const float InterfaceWidth = 480f;
        public const float FrameMargin = 6f;
        public const float FrameInset = 4f;

        public string boardSceneName;
        public Component frameA, frameB;
        public GameObject buttonRow, sideObject;
        public GameObject[] decorations;
        public UITextWidget infoText;

        public DrawEntrancePanel() { boardSceneName = BoardSceneName; }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.StringKeyValueListReceived += OnEntranceInfo;
            Hub.Signal204 += OnDrawInfoArrived;
            ApplyLayout();
            MsgSender.Send215();
            WaitMask.Show(WaitSeconds, true);
        }

        void OnDisable()
        {
            Hub.StringKeyValueListReceived -= OnEntranceInfo;
            Hub.Signal204 -= OnDrawInfoArrived;
        }

        public void ApplyLayout()
        {
            bool wide = Hub.serverTimedRecord.active;
            WidgetSetters.LocalScale(frameA, new Vector3(FitWidth(wide ? 752f : 555f, FrameMargin), 279f, 1f));
            WidgetSetters.LocalScale(frameB, new Vector3(FitWidth(wide ? 752f : 544f, FrameMargin + FrameInset), 275f, 1f));
            WidgetSetters.LocalPosition(buttonRow, wide ? new Vector3(355f, 210f, 0f) : new Vector3(273f, 210f, 0f));
            WidgetSetters.LocalPosition(sideObject, wide ? new Vector3(-88f, 0f, 0f) : Vector3.Zero);
            if (decorations != null && decorations.Length > 3 && decorations[3] != null)
                decorations[3].SetActive(wide);
        }

        static float FitWidth(float width, float margin) { return Mathf.Min(width, InterfaceWidth - margin); }

        // The entrance information (12505): key and value texts.
        public void OnEntranceInfo(List<StructStringKeyValue> pairs)
        {
            WaitMask.Hide();
            ApplyLayout();
            if (pairs == null)
                return;
            foreach (StructStringKeyValue pair in pairs)
                if (pair != null && pair.Field1 == InfoKey && infoText != null)
                    infoText.SetText(pair.Field2 ?? "");
        }

        public void ChooseKind1() { ChooseKind(1); }
        public void ChooseKind2() { ChooseKind(2); }
        public void ChooseKind3() { ChooseKind(3); }
        public void ChooseKind4() { ChooseKind(4); }

        void ChooseKind(int kind)
        {
            Hub.drawBoardManager.SetCurrentKind(kind);
            MsgSender.Send216(kind);
            WaitMask.Show(WaitSeconds, true);
        }

        // The chosen kind's draw information has arrived (12504).
        public void OnDrawInfoArrived()
        {
            WaitMask.Hide();
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null)
                stack.OpenWindow(boardSceneName);
        }
    }
}
