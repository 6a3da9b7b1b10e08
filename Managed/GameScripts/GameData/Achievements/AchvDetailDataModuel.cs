// One achievement as the screens show it: its texts, id, progress against the target, points and
// reward text from the achievement table, its state from the server.
namespace GameScripts.GameData.Achievements
{
    public class AchvDetailDataModuel
    {
        public string TextA;
        public string TextB;
        public string TextC;
        public string TextD;
        public int Id;
        public int Progress;
        public int Target;
        public bool Finished;
        public int Points;
        public int Condition;
        // Finished and the reward not claimed yet.
        public bool RewardAvailable;
        public int RewardValue;
        // What the reward is: its kind (gold, diamonds, an item...) and, for an item, the item's id.
        public int RewardKind;
        public int RewardItem;
    }
}
