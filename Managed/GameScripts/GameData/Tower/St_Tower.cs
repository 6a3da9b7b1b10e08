// One floor of one tower, from the tower configuration table and the floor's reward row.
namespace GameScripts.GameData
{
    public class St_Tower
    {
        public string displayName = string.Empty;
        public string floorText = string.Empty;
        public string firstRewardText = string.Empty;
        public string secondRewardText = string.Empty;
        public string rewardText = string.Empty;
        public object reserved;
        public int rewardValue = 1;
        public int markerBase = 1;
        public int floorValue = 1;
        public int towerId = 1;
        public int floorNumber = 1;
        public int floorId = 1000;
        public int floorCount = 1;
        public bool cleared;
    }
}
