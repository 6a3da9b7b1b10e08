// The label that floats over a battle actor on the interface layer: the actor's name (with its
// level before it when the bar shows its value) in a colour, with a row of marker icons (grade, title and the actor.s marker kinds). It
// is parented to the interface root and follows its actor every frame through the world and the
// interface cameras. Whenever the actor's y changes it gives back the depth it holds and takes the
// lowest free one at or above the y, its widgets drawn at the negated depth: a larger widget depth
// draws in front, so the label of the lower actor is drawn over the higher one.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class ActorHeadBar : MonoBehaviour
    {
        public const string UiRootName = OverlayRequests.InterfaceRoot;
        public const string WorldCameraName = OverheadFollower.WorldCameraName;
        public const string UiCameraName = OverheadFollower.UiCameraName;
        public const int InterfaceLayer = OverheadFollower.InterfaceLayer;
        public const int NoDepth = int.MinValue;
        public const float RefreshSeconds = 5.0f;
        public const string RefreshMethod = "Refresh";
        public const string ValueFormat = "Lv.{0}";
        public const string NamePrefix = "";
        public const string HeadOffsetColumn = "headoffset";
        // The title icon that is never shown as the title marker.
        public const string NoTitleIcon = "title_none";

        static readonly string[] KindLabels = { "Warrior", "Archer", "Mage" };
        static readonly string[] Kind1Icons = { "marker_rank_a", "marker_rank_b" };
        static readonly string[] Kind6Icons = { "marker_crown_a", "marker_crown_b" };
        // The single icons of marker kinds 2 to 5.
        static readonly string[] SingleIcons = { "marker_guild", "marker_vip", "marker_mentor", "marker_hero" };
        // The order of the marker kinds between the grade and the title.
        static readonly int[] KindOrder = { 6, 1, 5, 3, 4, 2 };

        public ActorObjectPojo_kx owner;
        public Transform uiRoot;
        public UITextWidget label;
        public Camera worldCamera, uiCamera;
        public List<UIImageWidget> markers = new List<UIImageWidget>();
        public Vector3 headOffset;
        public int barType;
        public Vector3 lastActorPosition;
        public bool showGrade;
        public bool showValue;
        public bool shown = true;
        public bool frozen;
        // The depth value held in the registry for this bar (its widgets draw at the negation).
        public int depth = NoDepth;

        void Awake() { FindSceneObjects(); }

        void Update()
        {
            if (!shown)
            {
                GameObjectGetter().SetActiveRecursively(false);
                return;
            }
            if (!frozen)
                PlaceOverActor(owner, headOffset);
            GameObjectGetter().SetActiveRecursively(true);
        }

        void OnDestroy() { ReleaseDepth(); }

        public void FindSceneObjects()
        {
            if (uiRoot == null)
            {
                GameObject root = GameObject.Find(UiRootName);
                if (root != null)
                    uiRoot = root.transform;
            }
            if (uiCamera == null)
                uiCamera = CameraOn(UiCameraName);
            if (worldCamera == null)
                worldCamera = CameraOn(WorldCameraName);
        }

        static Camera CameraOn(string name)
        {
            GameObject holder = GameObject.Find(name);
            return holder != null ? holder.GetComponent<Camera>() : null;
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static bool IsLocalPlayer(ActorObjectPojo_kx actor) { return actor != null && actor.id == Hub.OwnPlayerId(); }

        public void Setup(ActorObjectPojo_kx bar, Color colour, bool value, bool grade, int type, bool show)
        {
            showGrade = grade;
            showValue = value;
            barType = type;
            if (showGrade && IsLocalPlayer(bar))
            {
                CancelInvoke(RefreshMethod);
                InvokeRepeating(RefreshMethod, RefreshSeconds, RefreshSeconds);
            }
            if (label == null || bar == null)
                return;
            Transform own = TransformGetter();
            Vector3 scale = own.LocalScaleGetter();
            Quaternion rotation = own.LocalRotationGetter();
            own.parent = uiRoot;
            own.LocalScaleSetter(scale);
            own.LocalRotationSetter(rotation);
            owner = bar;
            ShowMarkersAndLabel();
            label.SetColor(colour);
            SetShown(show);
            label.GameObjectGetter().layer = InterfaceLayer;
            headOffset = ComputeHeadOffset();
            PlaceOverActor(owner, headOffset);
        }

        public void Refresh()
        {
            if (GameObjectGetter().activeInHierarchy)
                ShowMarkersAndLabel();
        }

        PlayerPojo_kx Record() { return owner != null ? owner.ownerRecord : null; }

        void ShowMarkersAndLabel()
        {
            PlayerPojo_kx record = Record();
            if (record == null)
                return;
            if (showGrade && barType >= 1)
                BuildMarkers(owner.markerEntries, GradeText(), TitleIndex.GetIconByValue(owner.titleValue));
            else
                foreach (UIImageWidget slot in markers)
                    if (slot != null)
                        slot.enabled = false;
            if (label != null)
                label.SetText(showValue
                    ? string.Format(CultureInfo.InvariantCulture, ValueFormat, record.GetBarLabelValue()) + " " + NamePrefix + record.GetName()
                    : NamePrefix + record.GetName());
        }

        string GradeText()
        {
            int grade = IsLocalPlayer(owner) && Hub.localPlayerInfo != null ? Hub.localPlayerInfo.grade : owner.grade;
            return grade >= 1 ? grade.ToString(CultureInfo.InvariantCulture) : "";
        }

        // The icons of the entries, kind by kind; a later entry of a kind replaces an earlier one.
        static string MarkerIcon(MarkerEntry entry)
        {
            bool first = entry.level == 1, upper = entry.level >= 2 && entry.level <= 5;
            switch (entry.kind)
            {
                case 1: return first ? Kind1Icons[0] : upper ? Kind1Icons[1] : null;
                case 6: return first ? Kind6Icons[0] : upper ? Kind6Icons[1] : null;
                case 2: case 3: case 4: case 5: return first ? SingleIcons[entry.kind - 2] : null;
                default: return null;
            }
        }

        // The names fill the last slots, flush with the end; the slots before them are disabled.
        public void BuildMarkers(IList<MarkerEntry> entries, string first, string last)
        {
            var byKind = new Dictionary<int, string>();
            if (entries != null)
                foreach (MarkerEntry entry in entries)
                {
                    string icon = entry != null ? MarkerIcon(entry) : null;
                    if (icon != null)
                        byKind[entry.kind] = icon;
                }
            var names = new List<string>();
            if (!string.IsNullOrEmpty(first))
                names.Add(first);
            foreach (int kind in KindOrder)
                if (byKind.ContainsKey(kind))
                    names.Add(byKind[kind]);
            if (!string.IsNullOrEmpty(last) && last != NoTitleIcon)
                names.Add(last);
            int skipped = markers.Count - names.Count;
            for (int i = 0; i < markers.Count; i++)
            {
                UIImageWidget slot = markers[i];
                if (slot == null)
                    continue;
                slot.enabled = i >= skipped;
                if (i >= skipped)
                    slot.SetSpriteName(names[i - skipped]);
            }
        }

        // The offset cell "x,y" of the actor's configuration row: the player table for bar type 2,
        // the monster table otherwise. Anything but two integers gives no offset.
        public Vector3 ComputeHeadOffset()
        {
            PlayerPojo_kx record = Record();
            if (owner == null || owner.behaviour == null || record == null)
                return new Vector3(0f, 0f, 0f);
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable table = barType == 2 ? tables.Players : tables.Monsters;
            return ParseOffset(table != null ? table.GetCellByColumnName(record.id, HeadOffsetColumn) as string : null);
        }

        public static Vector3 ParseOffset(string text)
        {
            var none = new Vector3(0f, 0f, 0f);
            if (string.IsNullOrEmpty(text))
                return none;
            string[] parts = text.Split(',');
            int x, y;
            if (parts.Length != 2 || !int.TryParse(parts[0], NumberStyles.Integer, CultureInfo.InvariantCulture, out x)
                || !int.TryParse(parts[1], NumberStyles.Integer, CultureInfo.InvariantCulture, out y))
                return none;
            return new Vector3(x, y, 0f);
        }

        // Takes a new depth when the actor's height changed; without both cameras the bar stays where it is.
        public void PlaceOverActor(ActorObjectPojo_kx actor, Vector3 offset)
        {
            if (actor == null || actor.behaviour == null || actor.rootObject == null)
                return;
            Vector3 p = actor.rootObject.transform.PositionGetter();
            if (p.y != lastActorPosition.y || depth == NoDepth)
            {
                lastActorPosition = p;
                TakeDepthFor(p.y);
            }
            if (worldCamera == null || uiCamera == null)
                return;
            p.x += offset.x;
            p.y += offset.y;
            Vector3 w = uiCamera.ScreenToWorldPoint(worldCamera.WorldToScreenPoint(p));
            w.z = 0f;
            Transform own = TransformGetter();
            own.PositionSetter(w);
            Vector3 local = own.LocalPositionGetter();
            own.LocalPositionSetter(new Vector3(local.x, local.y, 0f));
        }

        void TakeDepthFor(float y)
        {
            ReleaseDepth();
            depth = DepthRegistry.Acquire((int)y);
            if (label != null)
                label.SetDepth(-depth);
            foreach (UIImageWidget slot in markers)
                if (slot != null && slot.enabled)
                    slot.SetDepth(-depth);
        }

        // Gives back only the depth this bar took.
        public void ReleaseDepth()
        {
            if (depth != NoDepth)
                DepthRegistry.Release(depth);
            depth = NoDepth;
        }

        public void SetShown(bool value)
        {
            shown = value;
            GameObjectGetter().SetActiveRecursively(value);
        }

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        public void DestroyBar() { Object.DestroyNoDelay(GameObjectGetter()); }

        public static string GetKindLabel(int kind) { return kind >= 1 && kind <= 3 ? KindLabels[kind - 1] : ""; }

        public Vector3 GetHeadOffset() { return headOffset; }
        public void SetHeadOffset(Vector3 value) { headOffset = value; }
        public int GetBarType() { return barType; }
        public void SetBarType(int value) { barType = value; }
    }
}
