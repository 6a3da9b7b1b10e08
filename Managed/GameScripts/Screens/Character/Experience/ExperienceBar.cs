// The player's progress within the current level: a filled bar and a percentage of the level
// table's experience need, and a fixed full-bar text at the level cap (60 until LoadLevelCap reads
// the game settings' cap). Refreshed by every experience change.
using System.Globalization;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Character
{
    public class ExperienceBar : MonoBehaviour
    {
        public const string FullText = "MAX";
        public const string PercentFormat = "0";
        public const string PercentSuffix = "%";
        public const long DefaultLevelCap = 60;
        public const float StartValue = 0.01f;

        public UIValueSlider bar;
        public GameObject lengthSource;
        public UITextWidget percentLabel;
        public long experience;
        public long level;
        public long levelCap = DefaultLevelCap;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.Signal140 += OnExperienceChanged;
            bar.SetValue(StartValue);
            OnExperienceChanged(false);
        }

        void OnDisable() { Hub.Signal140 -= OnExperienceChanged; }

        // A settings text that is missing or does not parse to a cap above 0 keeps the cap (logged):
        // a cap of 0 would show every level as full.
        public void LoadLevelCap()
        {
            string text = GameSettingColumns.GetText(GameSettingColumns.LevelCapKey);
            long cap;
            if (long.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out cap) && cap > 0)
            {
                levelCap = cap;
                return;
            }
            Debug.LogWarningMessage("The level cap setting \"" + text + "\" is no level; the cap stays " + levelCap.ToString(CultureInfo.InvariantCulture));
        }

        public void OnExperienceChanged(bool levelUp)
        {
            if (bar != null && lengthSource != null)
                bar.fullSize = new Vector2(lengthSource.transform.LocalScaleGetter().x, bar.fullSize.y);
            Refresh();
        }

        public void Refresh()
        {
            SocketStruct102 player = Hub.Player;
            if (player == null)
                return;
            experience = PlayerFields.Experience(player);
            level = PlayerFields.Level(player);
            if (level >= levelCap)
            {
                bar.SetValue(1.0f);
                percentLabel.SetText(FullText);
                return;
            }
            ShowRatio(PlayerTables.Instance.ExperienceNeed(level));
        }

        // A need of 0 or less shows an empty bar instead of dividing by it.
        void ShowRatio(int need)
        {
            float ratio = 0.0f;
            if (need > 0)
                ratio = (float)experience / need;
            else
                Debug.LogWarningMessage("Level " + level.ToString(CultureInfo.InvariantCulture) + " has no experience need");
            percentLabel.SetText((ratio * 100.0f).ToString(PercentFormat, CultureInfo.InvariantCulture) + PercentSuffix);
            bar.SetValue(ratio);
        }
    }
}
