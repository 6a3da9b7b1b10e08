// One land: its name, description and owning union, the owner's extra button while the player's union
// holds the land and its war is in state 1, the land request (20004) and the way to its war log.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public partial class LandInfoPanel : MonoBehaviour
    {
        public const int NoOwnerText = 6309;
        public const int OwnerWarState = 1;
        public const float ButtonOffset = 96f;

        public UITextWidget nameLabel;
        public UITextWidget ownerLabel;
        public UITextWidget descriptionLabel;
        public GameObject unusedA;
        public GameObject unusedB;
        public GameObject unusedC;
        public GameObject unusedD;
        public GameObject ownerButton;
        public GameObject otherButton;
        public GameObject unusedE;
        public S2CStructLandWarLog logData;
        public LandWarLog logPanel;
        public int landId;
        public long ownerId;

        static GameEventHub Hub { get { return UnionScreens.Hub; } }

        void OnEnable() { Hub.UnionWarRewardReceived += UpdateOwnerButton; }

        void OnDisable() { Hub.UnionWarRewardReceived -= UpdateOwnerButton; }

        void Start() {}

        void OnDestroy() {}

        public void Show(int landId, long ownerId, S2CStructLandWarLog logData)
        {
            this.landId = landId;
            this.ownerId = ownerId;
            this.logData = logData;
            UnionTables tables = UnionTables.Instance;
            UnionScreens.Show(nameLabel, tables.LandText(landId, UnionTables.NameColumn));
            UnionScreens.Show(descriptionLabel, tables.LandText(landId, UnionTables.DescriptionColumn));
            if (ownerId <= 0)
                UnionScreens.Show(ownerLabel, ExlTableSet.GetText(NoOwnerText));
            else
            {
                SocketStruct120 owner = UnionLandNames.Find(ownerId);
                if (owner != null)
                    UnionScreens.Show(ownerLabel, UnionTexts.Shown(owner.Field2));
            }
            UpdateOwnerButton(null);
        }

        public static bool OwnerButtonShown(long ownUnionId, long ownerId, S2CUnionWarReward record, int landId)
        {
            return ownUnionId > 0 && ownUnionId == ownerId && record != null && record.Field1 == landId && record.Field2 == OwnerWarState;
        }

        public void UpdateOwnerButton(S2CUnionWarReward ignored)
        {
            bool shown = OwnerButtonShown(Hub.unionModel.unionId, ownerId, Hub.LandWarRecord, landId);
            WidgetSetters.Active(ownerButton, shown);
            if (shown)
                PlaceX(ownerButton, ButtonOffset);
            PlaceX(otherButton, shown ? -ButtonOffset : 0f);
        }

        static void PlaceX(GameObject target, float x)
        {
            if (target == null)
                return;
            Vector3 at = target.transform.LocalPositionGetter();
            target.transform.LocalPositionSetter(new Vector3(x, at.y, at.z));
        }

        public void Close() { this.GameObjectGetter().SetActive(false); }

        public void CloseAndRequest()
        {
            Close();
            MsgSender.Send20004(landId);
        }

        public void OpenLog()
        {
            Close();
            if (logPanel == null)
                return;
            logPanel.GameObjectGetter().SetActive(true);
            logPanel.Show(logData);
        }
    }
}
