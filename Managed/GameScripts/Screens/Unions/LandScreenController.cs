// The union lands screen: the server's lands (20000) as war schedule entries, the chosen land's
// panel with its holder and, for a member of the holding union, the button that takes its gold
// (20004, answered by the reward list 30000); the application of the player's union to the chosen
// land's war (20001, answered with the land), the entry to that war's field (20100, answered with the
// land, which takes the player there), and a line that tells the outcome. The union list is
// asked for first, so the entries can name the holders.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class LandScreenController : MonoBehaviour, ILandWarEntryOwner
    {
        public const int AppliedText = 33500;
        public const int TakenText = 33501;
        public const int ChooseLandText = 33502;
        // The land war's phase in which the union named holds the land.
        public const int HeldState = 5;
        public const string EntryPrefix = "land ";

        public GameObject entryGrid;
        public GameObject entryPrefab;
        public GameObject infoPanelPrefab;
        public LandInfoPanel infoPanel;
        public UITextWidget statusLabel;
        public List<StructNewLand> lands = new List<StructNewLand>();
        public int chosenLand;

        static GameEventHub Hub { get { return UnionScreens.Hub; } }

        void Start()
        {
            MsgSender.Send138();
            MsgSender.Send20000();
        }

        void OnEnable()
        {
            Hub.NewLandListReceived += OnLandList;
            Hub.NewLandReceived += OnLand;
            Hub.RewardListReceived += OnRewards;
            Hub.unionModel.UnionListReceived += ShowEntries;
        }

        void OnDisable()
        {
            Hub.NewLandListReceived -= OnLandList;
            Hub.NewLandReceived -= OnLand;
            Hub.RewardListReceived -= OnRewards;
            Hub.unionModel.UnionListReceived -= ShowEntries;
        }

        // The schedule entry of a land record: its id, phase, the union it names and the seconds left.
        public static StructLandScheduleEntry EntryOf(StructNewLand land)
        {
            return new StructLandScheduleEntry { Field1 = land.Field1, Field2 = land.Field2, Field3 = land.Field7, Field4 = land.Field8 };
        }

        public static long HolderOf(StructNewLand land) { return land != null && land.Field2 == HeldState ? land.Field7 : 0; }

        public void OnLandList(List<StructNewLand> list)
        {
            lands = list != null ? new List<StructNewLand>(list) : new List<StructNewLand>();
            ShowEntries();
        }

        // An answered land replaces the listed one.
        public void OnLand(StructNewLand land)
        {
            if (land == null)
                return;
            int at = lands.FindIndex(l => l != null && l.Field1 == land.Field1);
            if (at >= 0)
                lands[at] = land;
            else
                lands.Add(land);
            ShowEntries();
            if (land.Field4.Contains(Hub.unionModel.unionId))
                UnionScreens.Show(statusLabel, UnionTexts.Text(AppliedText, UnionTexts.Shown(Hub.unionModel.unionName), LandName(land.Field1)));
        }

        public void OnRewards(StructRewardList rewards)
        {
            if (rewards != null)
                UnionScreens.Show(statusLabel, UnionTexts.Text(TakenText, RewardText.JoinRewards(rewards.Field1)));
        }

        public void ShowEntries()
        {
            UnionScreens.ClearRows(entryGrid);
            foreach (StructNewLand land in lands)
            {
                LandWarEntry entry = land != null ? UnionScreens.AddRow<LandWarEntry>(entryGrid, entryPrefab) : null;
                if (entry == null)
                    continue;
                // Named by the land, so that each entry is told from the others.
                entry.GameObjectGetter().name = EntryPrefix + land.Field1.ToString(System.Globalization.CultureInfo.InvariantCulture);
                entry.Show(EntryOf(land), this);
            }
            UnionScreens.Reposition(entryGrid);
        }

        public void OnEntryChosen(StructLandScheduleEntry entry, float secondsLeft)
        {
            chosenLand = entry.Field1;
            if (infoPanel == null)
            {
                GameObject made = UnionScreens.OpenAbove(this.GameObjectGetter(), infoPanelPrefab);
                infoPanel = made != null ? made.GetComponent<LandInfoPanel>() : null;
                if (infoPanel == null)
                    return;
            }
            infoPanel.GameObjectGetter().SetActive(true);
            infoPanel.Show(chosenLand, HolderOf(lands.Find(l => l != null && l.Field1 == chosenLand)), null);
        }

        // The player's union applies to the war over the chosen land.
        public void Apply()
        {
            if (LandChosen())
                MsgSender.Send20001(chosenLand, Hub.unionModel.unionId);
        }

        // The player enters the field of the chosen land's war; the server refuses one its union takes
        // no side of.
        public void EnterField()
        {
            if (LandChosen())
                MsgSender.Send20100(chosenLand);
        }

        // Without a chosen land the line asks for one.
        bool LandChosen()
        {
            if (chosenLand > 0)
                return true;
            UnionScreens.Show(statusLabel, ExlTableSet.GetText(ChooseLandText));
            return false;
        }

        static string LandName(int landId) { return UnionTables.Instance.LandText(landId, UnionTables.NameColumn) ?? ""; }

        public void Close() { this.GameObjectGetter().SetActive(false); }
    }
}
