// The result code (10106): code 4 asks the open screens to clean up (and goes on as any code), four
// codes raise notices of their own, two put a marker into the
// interface, a set of codes first hides the waiting mask, three codes have fixed reactions (none,
// an event, the return to sign-in); every other code shows its text from the message table,
// filled with the server's arguments (their markup escaped). A text that wants more arguments
// than came is shown as it stands.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int CodeSilent = -100004;
        public const int CodeEvent = -100002;
        public const int CodeReturnToSignIn = -100001;
        public const int CodeCleanup = 4;
        public const string MarkerParentName = OverlayRequests.InterfaceRoot;
        public const string MarkerPrefabPath = "Prefabs/CodeMarker";
        public const float MarkerDepth = -100f;
        public const string NoTextPrefix = "Result code ";
        public const string CodeLogPrefix = "Message dispatcher: result code ";
        public const int SystemMessageKind = 2;

        // Code -> (notice number 1 to 4, text id).
        static readonly Dictionary<int, int[]> NoticeCodes = new Dictionary<int, int[]>
        {
            { -21007, new[] { 1, 9526 } }, { -21010, new[] { 2, 9550 } }, { -23002, new[] { 3, 9551 } }, { -1448, new[] { 4, 9552 } },
        };

        static readonly HashSet<int> MarkerCodes = new HashSet<int> { -1444, -1446 };

        // The codes of refused requests that wait behind the waiting mask.
        public static readonly HashSet<int> MaskCodes = new HashSet<int>
        {
            -1001, -1002, -1003, -1004, -1005, -1006, -1007, -1008, -1009, -1010, -1011, -1101, -1102, -1103, -1104, -1105,
            -1201, -1202, -1203, -1204, -1301, -1302, -1303, -1401, -1402, -1403, -1404, -1405, -1501, -1502, -1601, -1602, -1701,
        };

        [MsgIds(10106)]
        void On10106(Message_kx message)
        {
            var result = message.GetBody<SocketStruct159>();
            int code = result.Field1;
            List<string> args = result.Field2;
            int[] notice;
            if (code == CodeCleanup)
                GameEventHub.RaiseCleanupRequested();
            StageResultReport.OnRefused(code);
            if (NoticeCodes.TryGetValue(code, out notice))
            {
                RaiseCodeNotice(notice[0], ExlTableSet.GetText(notice[1]));
                return;
            }
            if (MarkerCodes.Contains(code))
            {
                AddCodeMarker();
                return;
            }
            if (MaskCodes.Contains(code))
                OverlayRequests.HideWait();
            if (code == CodeSilent)
                return;
            if (code == CodeEvent)
            {
                GameEventHub.RaiseSignal023(code);
                return;
            }
            if (code == CodeReturnToSignIn)
            {
                ReturnToSignIn();
                return;
            }
            ShowCodeRow(code, args);
        }

        static void RaiseCodeNotice(int kind, string text)
        {
            switch (kind)
            {
            case 1: GameEventHub.RaiseSignal077(kind, text); break;
            case 2: GameEventHub.RaiseSignal078(kind, text); break;
            case 3: GameEventHub.RaiseSignal079(kind, text); break;
            default: GameEventHub.RaiseSignal080(kind, text); break;
            }
        }

        static void AddCodeMarker()
        {
            GameObject parent = GameObject.Find(MarkerParentName);
            if (parent == null)
                return;
            GameObject marker = UIKitTools.AddChild(parent, Resources.LoadByPath(MarkerPrefabPath) as GameObject);
            Vector3 position = marker.transform.LocalPositionGetter();
            marker.transform.LocalPositionSetter(new Vector3(position.x, position.y, MarkerDepth));
        }

        static void ReturnToSignIn()
        {
            GameEventHub hub = Hub;
            hub.currentScene = 0;
            GameEventHub.loginReturnPending = true;
            if (GlobalController.Instance != null)
                GlobalController.Instance.ReturnToLogin();
        }

        // An empty cell or one of another type is an invalid cast.
        static int IntCellOf(ExlRow_kx row, int column) { return (int)row.GetCell(column); }

        // The cells are read before anything is shown: a cell of the wrong type stops here.
        static void ShowCodeRow(int code, List<string> args)
        {
            ExlTable table = ExlTableSet.MessageTable;
            ExlRow_kx row = table != null ? table.GetRow(code) : null;
            if (row == null)
                return;
            var text = (string)row.GetCell(ExlColumnIndex001.messageText);
            object[] values = TextMarkup.EscapeAll(args);
            if (text != null && values.Length > 0)
                text = GameEventHub.FormatOrRaw(text, values);
            // The flags cell must hold an integer as well; nothing here uses it.
            IntCellOf(row, ExlColumnIndex001.messageTargets);
            int option = IntCellOf(row, ExlColumnIndex001.messageKind);
            if (text == null)
            {
                text = NoTextPrefix + code.ToString(CultureInfo.InvariantCulture);
                GameEventHub.RaiseNoticeFallback(0, text, option);
                GameEventHub.PostLocalChatLine(text, SystemMessageKind);
                return;
            }
            PeerLog.Message(CodeLogPrefix, CodeLogPrefix + code.ToString(CultureInfo.InvariantCulture));
            GameEventHub.RaiseTextMessage(code, values);
            GameEventHub.RaiseNoticeFallback(0, text, option);
        }
    }
}
