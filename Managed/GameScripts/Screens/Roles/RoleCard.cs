// One role of the role selection: name, level and profession, the role figure dressed in the role's
// looks (a costume wins over the worn items), and a detail part that grows while the card is
// selected. A tap sends the card's message with the card to its target, a second tap within the
// double-tap window also the double-tap message. A card without a role shows the create mark.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Sprites;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Roles
{
    public class RoleCard : MonoBehaviour
    {
        public const string Separator = ": ";
        public const string DoubleTapMessage = "OnCardDoubleTap";
        public const string DetailFinishedMessage = "SyncDetail";
        public const int LevelTextId = 4027;
        public const int ProfessionTextId = 50;
        public static readonly int[] ProfessionTextIds = { 1006, 1007, 1008 };
        public const int ConfirmTextId = 314;
        public const float DetailTweenSeconds = 0.1f;
        public const EasingMethod DetailTweenMode = EasingMethod.EaseInOut;

        public SocketStruct093 role;
        public SpriteTextureSwap roleFigure;
        public Color[] professionColors;
        public string tapMessage;
        public GameObject tapTarget;
        public Component emptyMark;
        public Component createMark;
        public Component extraMarkA;
        public UIWidget nameColorWidget;
        public Component extraMarkB;
        public UITextWidget professionLabel;
        public UITextWidget levelLabel;
        public UITextWidget nameLabel;
        public Component detail;
        public bool selected;
        public float doubleTapWindow = 0.5f;
        public float lastTapTime = float.NegativeInfinity;
        public bool detailShown = true;
        public bool showDetailAtStart = true;
        public Vector3 detailHiddenScale = Vector3.One;
        public Vector3 detailShownScale = Vector3.One;

        public void Start() { ShowDetailAtStart(); }

        public void Setup(SocketStruct093 value)
        {
            SetSelected(false);
            role = value;
            if (role == null)
            {
                if (roleFigure != null)
                    roleFigure.GameObjectGetter().SetActiveRecursively(false);
                SetShown(true);
                foreach (Component part in RoleParts())
                    WidgetSetters.ActiveTree(part, false);
                WidgetSetters.ActiveTree(emptyMark, false);
                WidgetSetters.ActiveTree(createMark, true);
                return;
            }
            // A card shown empty before gets the parts back that the empty look hid.
            foreach (Component part in RoleParts())
                WidgetSetters.ActiveTree(part, true);
            WidgetSetters.TextOrKeep(nameLabel, RoleFields.Name(role));
            WidgetSetters.TextOrKeep(levelLabel, ExlTableSet.LookupText(LevelTextId) + Separator + RoleFields.Level(role).ToString(CultureInfo.InvariantCulture));
            WidgetSetters.TextOrKeep(professionLabel, ExlTableSet.LookupText(ProfessionTextId) + Separator + ProfessionName(RoleFields.Profession(role)));
            SetShown(true);
            WidgetSetters.ActiveTree(createMark, false);
            WidgetSetters.ActiveTree(emptyMark, false);
            SetProfessionColor(RoleFields.Profession(role), nameColorWidget);
            if (roleFigure != null)
                Dress(roleFigure, role);
        }

        // Slot 1 wears the second look item (or the costume), slot 0 the first (or the costume's pair).
        public static void Dress(SpriteTextureSwap figure, SocketStruct093 role)
        {
            figure.GameObjectGetter().SetActiveRecursively(true);
            figure.SetKind(RoleFields.Profession(role));
            string lookA = ItemLooks.GetLookName(RoleFields.LookItem2(role));
            string lookB = ItemLooks.GetLookName(RoleFields.LookItem1(role));
            int costume = RoleFields.CostumeItem(role);
            if (costume > 0)
            {
                lookA = ItemLooks.GetLookName(costume);
                string paired = ItemLooks.GetLookName(ItemLooks.GetPairedItemId(costume));
                lookB = string.IsNullOrEmpty(paired) ? ItemLooks.GetLookName(RoleFields.LookItem1(role)) : paired;
            }
            if (!string.IsNullOrEmpty(lookA))
                figure.SetPartB(lookA);
            if (!string.IsNullOrEmpty(lookB))
                figure.SetPartA(lookB);
        }

        public static string ProfessionName(int profession)
        {
            return profession >= 0 && profession < ProfessionTextIds.Length ? ExlTableSet.LookupText(ProfessionTextIds[profession]) : "";
        }

        public void SetProfessionColor(int index, UIWidget widget)
        {
            if (widget != null && professionColors != null && index >= 0 && index < professionColors.Length)
                widget.SetColor(professionColors[index]);
        }

        public void SetSelected(bool value)
        {
            selected = value && role != null;
            SetDetailShown(selected);
        }

        public void SetDetailShown(bool value)
        {
            if (detail == null)
                return;
            detailShown = value;
            GameObject detailObject = detail.GameObjectGetter();
            if (value && detailObject.active != value)
                detailObject.SetActiveRecursively(true);
            UIScaleTransition tween = UIScaleTransition.Begin(detailObject, DetailTweenSeconds, value ? detailShownScale : detailHiddenScale,
                                                              GameObjectGetter(), DetailFinishedMessage);
            tween.method = DetailTweenMode;
        }

        public void SyncDetail()
        {
            if (detail != null && detail.GameObjectGetter().active != detailShown)
                detail.GameObjectGetter().SetActiveRecursively(detailShown);
        }

        public void SyncSelection()
        {
            if (detailShown != selected)
                SetDetailShown(selected);
        }

        public void ShowDetailAtStart()
        {
            if (showDetailAtStart)
                SetDetailShown(true);
        }

        public void OnTap() { Tap(Time.time); }

        public void Tap(float now)
        {
            if (role == null)
                return;
            SetSelected(true);
            if (tapTarget == null || string.IsNullOrEmpty(tapMessage))
                return;
            tapTarget.SendMessage(tapMessage, this, UIMessages.DontRequireReceiver);
            if (now - lastTapTime <= doubleTapWindow)
                tapTarget.SendMessageNoArg(DoubleTapMessage, UIMessages.DontRequireReceiver);
            lastTapTime = now;
        }

        public void ConfirmRoleAction() { ConfirmRoleAction(role, GameObjectGetter()); }

        // A notice under the parent naming the role; its button sends 10106 for the role.
        public static void ConfirmRoleAction(SocketStruct093 target, GameObject parent)
        {
            if (target == null)
                return;
            long id = RoleFields.Id(target);
            string text = GameEventHub.FormatOrRaw(ExlTableSet.GetText(ConfirmTextId), new object[] { RoleFields.Name(target) });
            new Toast().ShowWithOptions(text, parent, () => MsgSender.Send10106(id), null, Toast.NoDepth);
        }

        public bool IsShown() { return GameObjectGetter().active; }

        public void SetShown(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }

        // The parts that show a role (hidden by the empty look).
        Component[] RoleParts() { return new Component[] { extraMarkB, nameLabel, levelLabel, professionLabel, nameColorWidget, extraMarkA }; }
    }
}
